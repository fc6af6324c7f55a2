# korvena_add_windows_resources(target): on Windows, gives the window program its icon
# ("MAINICON") and application manifest from resources/windows/korvena.rc, and builds it as
# a GUI-subsystem executable (no console window). Does nothing elsewhere.
function(korvena_add_windows_resources target)
    if(NOT WIN32)
        return()
    endif()
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/resources/windows/korvena.rc)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    if(MSVC)
        # The manifest comes from the resource script; the linker must not add a second one.
        target_link_options(${target} PRIVATE /MANIFEST:NO)
    endif()
endfunction()
