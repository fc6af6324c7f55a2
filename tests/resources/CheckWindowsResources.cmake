# Compiles the Windows resource script RC_FILE into the object file OUTPUT, as a
# Windows build links it, then reads the object back to see what it carries.
find_program(WINDRES x86_64-w64-mingw32-windres)
if(NOT WINDRES)
    message(FATAL_ERROR "x86_64-w64-mingw32-windres not found: install binutils-mingw-w64-x86-64")
endif()

# The script includes no headers, so the host's C preprocessor does instead of MinGW's.
execute_process(COMMAND ${WINDRES} --preprocessor=cpp -O coff -o ${OUTPUT} ${RC_FILE}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${RC_FILE}:\n${errors}")
endif()

execute_process(COMMAND ${WINDRES} -J coff -i ${OUTPUT} -O rc
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not read back ${OUTPUT}:\n${errors}")
endif()

function(expect description pattern)
    if(NOT listing MATCHES "${pattern}")
        message(FATAL_ERROR "${OUTPUT} lacks ${description}")
    endif()
endfunction()

expect("the icon group MAINICON" "\n\"MAINICON\" 14 /\\* RT_GROUP_ICON \\*/")
expect("the manifest as resource 1 of type 24" "\n1 24 /\\* RT_MANIFEST \\*/")
expect("the common controls dependency" "Microsoft\\.Windows\\.Common-Controls")
expect("the execution level" "requestedExecutionLevel level=\"\"asInvoker\"\"")

string(REGEX MATCHALL "\n[0-9]+ 3 /\\* RT_ICON \\*/" icons "${listing}")
list(LENGTH icons icon_count)
if(NOT icon_count EQUAL 10)
    message(FATAL_ERROR "${OUTPUT} holds ${icon_count} icon images, not 10")
endif()
