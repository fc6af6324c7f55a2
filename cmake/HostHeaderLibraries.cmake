# A cross build uses the host's header-only libraries as they are, but not their CMake packages:
# those point at /usr/include, where the host's C library headers would shadow the target's.
# Each library gets a package here whose include folder holds its own headers alone.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
set(host_packages ${PROJECT_BINARY_DIR}/host-packages)

# nlohmann-json3-dev, for the order files of korvena-report
if(EXISTS /usr/include/nlohmann/json.hpp)
    file(MAKE_DIRECTORY ${host_headers} ${host_packages}/nlohmann_json)
    file(CREATE_LINK /usr/include/nlohmann ${host_headers}/nlohmann SYMBOLIC)
    configure_file(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake
                   ${host_packages}/nlohmann_json/nlohmann_jsonConfigVersion.cmake COPYONLY)
    file(WRITE ${host_packages}/nlohmann_json/nlohmann_jsonConfig.cmake "\
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
endif()
")
    set(nlohmann_json_DIR ${host_packages}/nlohmann_json CACHE PATH "nlohmann_json for the cross build" FORCE)
endif()
