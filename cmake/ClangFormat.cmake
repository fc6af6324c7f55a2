# Build targets for the code's layout: `format` applies .clang-format to every C++ file of the
# project, `check-format` fails when a file does not follow it.
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    add_custom_target(format COMMAND ${PROJECT_SOURCE_DIR}/tools/check-format --fix VERBATIM)
    add_custom_target(check-format COMMAND ${PROJECT_SOURCE_DIR}/tools/check-format VERBATIM)
endif()
