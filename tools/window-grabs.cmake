# Adds the window-grabs program of this tree (tests/ui/WindowGrabs.cpp) to the build of another
# version of the code, so that tools/window-grabs can compare that version's window with this one's.
# Given when configuring the other tree:
#   cmake -S OTHER_TREE -B OTHER_BUILD -DCMAKE_PROJECT_INCLUDE=THIS_TREE/tools/window-grabs.cmake
#   cmake --build OTHER_BUILD --target window-grabs
set(korvena_window_grabs_source ${CMAKE_CURRENT_LIST_DIR}/../tests/ui/WindowGrabs.cpp)

# Run once the whole tree has been read, when the window's library exists.
function(korvena_add_window_grabs)
    if(NOT TARGET window-grabs)
        add_executable(window-grabs ${korvena_window_grabs_source})
        target_link_libraries(window-grabs PRIVATE korvena_ui Qt6::Test)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korvena_add_window_grabs)
