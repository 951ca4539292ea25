# ql_subsystem(<folder> [SHARED] [DEPENDS <targets>...] [EXCLUDE <regexes>...])
# Builds the library ql_<folder> from every .cpp under src/<folder>/: static, or shared with
# SHARED for a layer whose state must be one per process.
# Headers are included from src/ ("model/QLElement.h").
function(ql_subsystem folder)
  cmake_parse_arguments(ARG "SHARED" "" "DEPENDS;EXCLUDE" ${ARGN})
  # The regexes see each path from the folder down, with a leading "/": where the checkout
  # lies must not decide what is built.
  file(GLOB_RECURSE relative_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(TRANSFORM relative_sources PREPEND "/")
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER relative_sources EXCLUDE REGEX "${excluded}")
  endforeach()
  list(TRANSFORM relative_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE sources)
  if(ARG_SHARED)
    add_library(ql_${folder} SHARED ${sources})
  else()
    add_library(ql_${folder} STATIC ${sources})
  endif()
  target_include_directories(ql_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ql_${folder} PUBLIC ${ARG_DEPENDS})
endfunction()

# ql_test_suite(<folder> [QAPP|QCOREAPP|MAIN <library>] [ISOLATED] [SERIAL <regex>] [COST <seconds>]
#               [DEPENDS <targets>...] [LABELS <labels>...] [ENVIRONMENT <variable=value>...])
# One GoogleTest executable per subsystem, labelled with the folder name; a sub-suite such as
# platform_gui is labelled with its layer (platform) as well, and with LABELS.
# QAPP gives the tests a QApplication (offscreen), QCOREAPP a QCoreApplication, MAIN the
# main() of the library given. ENVIRONMENT adds to the tests' environment.
# The label "threads" marks a suite whose code starts threads: the target thread_suites
# builds those suites and `make tsan` runs them under ThreadSanitizer.
# Each test runs in a process of its own; with QL_WHOLE_SUITES each suite runs as one process,
# except an ISOLATED suite (one whose tests drive window activation and timed animations, or
# set up what Qt looks up once per process). Tests of an ISOLATED suite whose names match
# SERIAL run with no other test beside them (real-time capture that a loaded machine starves)
# and carry the label "capture": the Makefile gives those a second try (Qt 6.4's capture can
# stall a device for good when a recording's file is linked in; README, "does not do yet").
# COST (about the seconds the suite takes as one process) lets CTest start the longest
# suites first, so that a parallel run does not end on one of them alone.
# A sub-folder with a CMakeLists.txt of its own is built by that file (a suite of its own, or
# a helper library the suite links): its sources are left out here and the sub-folder is added.
function(ql_test_suite folder)
  cmake_parse_arguments(ARG "QLAPP;QAPP;QCOREAPP;ISOLATED" "MAIN;SERIAL;COST" "DEPENDS;LABELS;ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB suite_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(suite_dirs)
  foreach(suite_file ${suite_files})
    get_filename_component(suite_dir ${suite_file} DIRECTORY)
    list(APPEND suite_dirs ${suite_dir})
    foreach(source ${sources})
      string(FIND "${source}" "${suite_dir}/" position)
      if(position EQUAL 0)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  if(ARG_QLAPP)
    target_link_libraries(${target} PRIVATE ql_testsupport_qlapp ql_testsupport_app)
  elseif(ARG_MAIN)
    target_link_libraries(${target} PRIVATE ${ARG_MAIN})
  elseif(ARG_QAPP)
    target_link_libraries(${target} PRIVATE ql_testsupport_qapp)
  elseif(ARG_QCOREAPP)
    target_link_libraries(${target} PRIVATE ql_testsupport_qcoreapp)
  else()
    target_link_libraries(${target} PRIVATE ql_testsupport_main)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} ql_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    QL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    QL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  string(REGEX REPLACE "_.*" "" layer ${folder})
  set(labels ${layer} ${folder} ${ARG_LABELS})
  list(REMOVE_DUPLICATES labels)
  set_property(GLOBAL PROPERTY ql_suite_labels_${target} "${labels}")
  set_property(GLOBAL PROPERTY ql_suite_cost_${target} "${ARG_COST}")
  if("threads" IN_LIST labels)
    if(NOT TARGET thread_suites)
      add_custom_target(thread_suites)
    endif()
    add_dependencies(thread_suites ${target})
  endif()
  set(environment QT_QPA_PLATFORM=offscreen QUILLORA_RESOURCES_DIR=${PROJECT_SOURCE_DIR}/resources ${ARG_ENVIRONMENT})
  if(QL_WHOLE_SUITES AND NOT ARG_ISOLATED)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS "${labels}" ENVIRONMENT "${environment}")
    if(ARG_COST)
      set_tests_properties(${target} PROPERTIES COST ${ARG_COST})
    endif()
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    # gtest_discover_tests splits list-valued properties: they are set on the discovered tests
    # by a script that CTest reads after the list.
    set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
    file(WRITE ${properties_file}
         "if(${target}_TESTS)\n"
         "  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${labels}\" ENVIRONMENT \"${environment}\")\n"
         "endif()\n")
    if(ARG_SERIAL)
      file(APPEND ${properties_file}
           "foreach(test IN LISTS ${target}_TESTS)\n"
           "  if(test MATCHES \"${ARG_SERIAL}\")\n"
           "    set_tests_properties(\${test} PROPERTIES RUN_SERIAL TRUE LABELS \"${labels};capture\")\n"
           "  endif()\n"
           "endforeach()\n")
    endif()
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_file})
  endif()
  foreach(suite_dir ${suite_dirs})
    add_subdirectory(${suite_dir})
  endforeach()
endfunction()
