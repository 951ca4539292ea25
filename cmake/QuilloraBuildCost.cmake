# What keeps the build small enough for a two-core machine:
# - the programs that only check or measure (everything under tests/, bench/ and tools/) are
#   compiled at -O1 with line tables only (-g1); the libraries keep the build type's flags;
# - the Qt, standard library, libxml2, GoogleTest and Google Benchmark headers are precompiled
#   once per kind of target and shared (see ql_precompile_headers below);
# - the test suites and the libraries and programs under src/ compile in unity batches of
#   QL_UNITY_BATCH_SIZE files (0: one file at a time);
# - lld links, and at most QL_LINK_JOBS links run at once.

option(QL_PCH "Precompile the Qt, standard library and test framework headers" ON)
set(QL_LINKER lld CACHE STRING "Linker given to the compiler as -fuse-ld=<name> (empty: the default)")
set(QL_LINK_JOBS 2 CACHE STRING "Links that run at the same time")
set(QL_UNITY_BATCH_SIZE 6 CACHE STRING "Source files compiled together as one unit (0: each on its own)")

if(QL_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=${QL_LINKER} QL_HAVE_LINKER_${QL_LINKER})
  if(QL_HAVE_LINKER_${QL_LINKER})
    add_link_options(-fuse-ld=${QL_LINKER})
  else()
    message(STATUS "Linking with the default linker: -fuse-ld=${QL_LINKER} does not work")
  endif()
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS ql_link=${QL_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK ql_link)

# Every object is position independent (Qt asks it of the programs that use it), so that one
# precompiled header serves executables and libraries alike.
add_compile_options(-fPIC)
# ccache needs, with GCC, the marker of the precompiled header in what it preprocesses and,
# with clang, precompiled headers that hold no time stamps.
if(QL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
elseif(QL_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Flags of the programs that only check or measure, in the optimised build types, then
# QL_CHECK_FLAGS (the sanitizer build compiles them at -O0: they are most of its cost).
set(QL_CHECK_FLAGS "" CACHE STRING "Compile flags added last to the programs under tests/, bench/ and tools/")
separate_arguments(ql_check_flags UNIX_COMMAND "${QL_CHECK_FLAGS}")
set(QL_CHECK_PROGRAM_OPTIONS $<$<CONFIG:RelWithDebInfo>:-O1$<SEMICOLON>-g1> $<$<CONFIG:Release>:-O1>
    ${ql_check_flags})

# The headers precompiled for a target, by the highest Qt module it uses.
set(QL_PCH_HEADERS_none
    <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>
    <libxml/tree.h>)
set(QL_PCH_HEADERS_core ${QL_PCH_HEADERS_none}
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject>
    <QPointer> <QString> <QStringList> <QTimer> <QVariant> <QVariantMap>)
set(QL_PCH_HEADERS_gui ${QL_PCH_HEADERS_core}
    <QColor> <QFont> <QFontMetricsF> <QGuiApplication> <QImage> <QKeyEvent> <QMouseEvent> <QPainter>
    <QPainterPath> <QPixmap> <QTextCursor> <QTextDocument>)
set(QL_PCH_HEADERS_widgets ${QL_PCH_HEADERS_gui}
    <QAbstractButton> <QApplication> <QLabel> <QWidget>)
set(QL_PCH_HEADERS_test <gtest/gtest.h> <gmock/gmock.h>)
set(QL_PCH_HEADERS_bench <benchmark/benchmark.h>)
set(QL_PCH_QT_TARGET_core Qt6::Core)
set(QL_PCH_QT_TARGET_gui Qt6::Gui)
set(QL_PCH_QT_TARGET_widgets Qt6::Widgets)

# ql_pch_group(<out> <target>): what the target's precompiled header holds, from what it links
# directly or through the libraries it links: the highest of Qt Core, Gui and Widgets (none,
# core, gui or widgets), then "_gtest" with GoogleTest, "_bench" with Google Benchmark.
function(ql_pch_group out target)
  set(pending ${target})
  set(seen)
  set(level none)
  set(extras)
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
      continue()
    endif()
    if(item STREQUAL "Qt6::Widgets")
      set(level widgets)
    elseif(item STREQUAL "Qt6::Gui" AND NOT level STREQUAL "widgets")
      set(level gui)
    elseif(item STREQUAL "Qt6::Core" AND level STREQUAL "none")
      set(level core)
    elseif(item STREQUAL "GTest::gtest")
      list(APPEND extras gtest)
    elseif(item STREQUAL "benchmark::benchmark")
      list(APPEND extras bench)
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
    get_target_property(imported ${item} IMPORTED)
    get_target_property(type ${item} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND pending ${direct})
      endif()
    endif()
  endwhile()
  set(group ${level})
  foreach(extra gtest bench)
    if(extra IN_LIST extras)
      string(APPEND group _${extra})
    endif()
  endforeach()
  set(${out} ${group} PARENT_SCOPE)
endfunction()

# ql_pch_headers(<out> <group>): the headers precompiled for a group.
function(ql_pch_headers out group)
  string(REGEX REPLACE "_.*" "" level ${group})
  set(headers ${QL_PCH_HEADERS_${level}})
  if(group MATCHES "_gtest")
    list(APPEND headers ${QL_PCH_HEADERS_test})
  endif()
  if(group MATCHES "_bench")
    list(APPEND headers ${QL_PCH_HEADERS_bench})
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# ql_pch_holder(<name> <group> <check>): a library that precompiles the headers of a group,
# with the check-program flags when <check> is true, for the targets of the group to reuse.
# GCC takes a precompiled header only under the same definitions, so the holder links nothing
# beyond what every target of its group links too.
function(ql_pch_holder name group check)
  set(source ${CMAKE_BINARY_DIR}/ql_pch_holder.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiled only for the precompiled headers of its target.\n")
  endif()
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  string(REGEX REPLACE "_.*" "" level ${group})
  target_link_libraries(${name} PRIVATE LibXml2::LibXml2 ${QL_PCH_QT_TARGET_${level}})
  if(group MATCHES "_gtest")
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
  endif()
  if(group MATCHES "_bench")
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
  endif()
  if(check)
    target_compile_options(${name} PRIVATE ${QL_CHECK_PROGRAM_OPTIONS})
  endif()
  ql_pch_headers(headers ${group})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# ql_list_targets(<out> <directory>): the targets of a directory and those below it.
function(ql_list_targets out directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    ql_list_targets(below ${child})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# ql_tune_targets(): called once every target exists. Gives the targets under tests/, bench/
# and tools/ the check-program flags, and every compiled target its precompiled headers: with
# GCC those of a holder shared by the targets of the same group and flags, with other compilers
# (which refuse a header precompiled under other definitions) its own. A target leaves them
# out with the property DISABLE_PRECOMPILE_HEADERS, a source file with SKIP_PRECOMPILE_HEADERS.
# The test suites under tests/ and the targets under src/ compile in unity batches: the
# file-local names (and file-wide using-directives and macros) of a target's files must not
# meet (a source file leaves its batch with SKIP_UNITY_BUILD_INCLUSION).
function(ql_tune_targets)
  ql_list_targets(targets ${PROJECT_SOURCE_DIR})
  set(share FALSE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(share TRUE)
  endif()
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR target MATCHES "^ql_pch_")
      continue()
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    set(check FALSE)
    if(folder MATCHES "^(tests|bench|tools)(/|$)")
      set(check TRUE)
      target_compile_options(${target} PRIVATE ${QL_CHECK_PROGRAM_OPTIONS})
    endif()
    if(QL_UNITY_BATCH_SIZE GREATER 0
       AND ((folder MATCHES "^tests(/|$)" AND type STREQUAL "EXECUTABLE") OR folder MATCHES "^src(/|$)"))
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QL_UNITY_BATCH_SIZE})
      # GCC takes a batched file for a header and warns of every class it holds that has a
      # member of a file-local type.
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      # Sources made by the build (the pictures' resource trees) each define the same
      # file-local tables: they compile on their own.
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources INCLUDE REGEX "^${CMAKE_BINARY_DIR}/")
      if(sources)
        set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(NOT QL_PCH OR disabled)
      continue()
    endif()
    ql_pch_group(group ${target})
    if(share)
      if(check)
        set(holder ql_pch_check_${group})
      else()
        set(holder ql_pch_lib_${group})
      endif()
      if(NOT TARGET ${holder})
        ql_pch_holder(${holder} ${group} ${check})
      endif()
      target_precompile_headers(${target} REUSE_FROM ${holder})
    else()
      # A target of its own may not have libxml2 on its include path.
      ql_pch_headers(headers ${group})
      list(REMOVE_ITEM headers <libxml/tree.h>)
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
endfunction()
