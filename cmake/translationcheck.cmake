# Every catalogue is complete: lrelease compiles each ts/sealpad_<code>.ts with no unfinished
# and no untranslated text. Included after enable_testing(), this registers one test per
# language; run with -P, it is that test.
if(CMAKE_SCRIPT_MODE_FILE)
    get_filename_component(qmDir "${QM}" DIRECTORY)
    file(MAKE_DIRECTORY "${qmDir}")
    execute_process(COMMAND "${LRELEASE}" "${TS}" -qm "${QM}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    set(report "${out}${err}")
    message("${report}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "lrelease failed on ${TS}")
    endif()
    if(NOT report MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR CMAKE_MATCH_1 EQUAL 0)
        message(FATAL_ERROR "${TS} has unfinished translations")
    endif()
    if(report MATCHES "Ignored|untranslated")
        message(FATAL_ERROR "${TS} has untranslated source texts")
    endif()
    return()
endif()

foreach(lang IN LISTS SEALPAD_LANGUAGES)
    add_test(NAME lrelease_sealpad_${lang}
        COMMAND "${CMAKE_COMMAND}" "-DLRELEASE=$<TARGET_FILE:Qt6::lrelease>"
            "-DTS=${CMAKE_SOURCE_DIR}/ts/sealpad_${lang}.ts"
            "-DQM=${CMAKE_BINARY_DIR}/translationcheck/sealpad_${lang}.qm"
            -P "${CMAKE_CURRENT_LIST_FILE}")
endforeach()
