# Compiles a locale from the system's sources into a folder of the build tree, for LOCPATH:
#   cmake -DLOCALEDEF=<program> -DLOCALE=de_DE -DCHARMAP=UTF-8 -DOUTPUT=<folder> -P CompileLocale.cmake
# localedef may report warnings with a non-zero status while writing a usable locale, so the
# result is judged by the files it leaves.
execute_process(COMMAND ${LOCALEDEF} -c -i ${LOCALE} -f ${CHARMAP} ${OUTPUT}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT EXISTS ${OUTPUT}/LC_NUMERIC OR NOT EXISTS ${OUTPUT}/LC_CTYPE)
  message(FATAL_ERROR "localedef did not compile ${LOCALE}.${CHARMAP} (status ${status}): ${errors}")
endif()
