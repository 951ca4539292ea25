# Whole-suite runs under LC_ALL=de_DE.UTF-8 (a decimal comma, grouped thousands), with the
# locale compiled into the build tree from the sources of Debian's package "locales" and
# found through LOCPATH, so that no system-wide locale is needed. Without localedef or the
# sources each run is reported as skipped.
find_program(QL_LOCALEDEF localedef)
set(QL_GERMAN_LOCALE_SOURCE /usr/share/i18n/locales/de_DE)
set(QL_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
if(QL_LOCALEDEF AND EXISTS ${QL_GERMAN_LOCALE_SOURCE})
  set(compiled ${QL_LOCALE_DIR}/de_DE.UTF-8)
  add_custom_command(OUTPUT ${compiled}/LC_NUMERIC
                     COMMAND ${CMAKE_COMMAND} -DLOCALEDEF=${QL_LOCALEDEF} -DLOCALE=de_DE -DCHARMAP=UTF-8
                             -DOUTPUT=${compiled} -P ${PROJECT_SOURCE_DIR}/cmake/CompileLocale.cmake
                     DEPENDS ${QL_GERMAN_LOCALE_SOURCE} ${PROJECT_SOURCE_DIR}/cmake/CompileLocale.cmake
                     COMMENT "Compiling the de_DE.UTF-8 locale for the German test runs")
  add_custom_target(ql_german_locale ALL DEPENDS ${compiled}/LC_NUMERIC)
  set(QL_GERMAN_LOCALE_FILE ${compiled}/LC_NUMERIC)
else()
  message(STATUS "German-locale test runs skipped: localedef or ${QL_GERMAN_LOCALE_SOURCE} is missing "
                 "(Debian package locales)")
endif()

# ql_german_locale_run(<suite target>): the suite as one process under the German locale,
# labelled with its layer and "locale" (and "threads" as its suite). The test main reports a locale it cannot take, and
# that report fails the run.
function(ql_german_locale_run target)
  string(REGEX REPLACE "_tests$" "" folder ${target})
  string(REGEX REPLACE "_.*" "" layer ${folder})
  set(name GermanLocale.${target})
  if(NOT QL_GERMAN_LOCALE_FILE)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo
             "skipped: localedef or ${QL_GERMAN_LOCALE_SOURCE} is missing (Debian package locales)")
    set_tests_properties(${name} PROPERTIES LABELS "${layer};locale" SKIP_REGULAR_EXPRESSION "skipped:")
    return()
  endif()
  set(labels ${layer} ${folder} locale)
  get_property(suite_labels GLOBAL PROPERTY ql_suite_labels_${target})
  if("threads" IN_LIST suite_labels)
    list(APPEND labels threads)
    add_dependencies(thread_suites ql_german_locale)
  endif()
  list(REMOVE_DUPLICATES labels)
  add_test(NAME ${name} COMMAND ${target})
  set_tests_properties(${name} PROPERTIES
    LABELS "${labels}"
    ENVIRONMENT "LC_ALL=de_DE.UTF-8;LOCPATH=${QL_LOCALE_DIR};QT_QPA_PLATFORM=offscreen;QUILLORA_RESOURCES_DIR=${PROJECT_SOURCE_DIR}/resources"
    REQUIRED_FILES ${QL_GERMAN_LOCALE_FILE}
    FAIL_REGULAR_EXPRESSION "cannot take the locale")
  get_property(cost GLOBAL PROPERTY ql_suite_cost_${target})
  if(cost)
    set_tests_properties(${name} PROPERTIES COST ${cost})
  endif()
endfunction()
