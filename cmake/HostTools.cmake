# In a cross build the tools in tools/ must run on the build machine, not on the target: this builds
# them a second time, natively, in host-tools/ of the build folder, from a configure of this tree
# that holds nothing else (LUMERA_HOST_TOOLS_ONLY), and gives them the names the build runs them
# by, lumera::pack and lumera::rc.
include(ExternalProject)
set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(lumera_host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${host_tools_dir}
    CMAKE_ARGS -DLUMERA_HOST_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DLUMERA_WERROR=${LUMERA_WERROR}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_tools_dir} --target lumera-pack lumera-rc
    INSTALL_COMMAND ""
    # The tools' own sources decide whether they are out of date, so ask their build every time.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_tools_dir}/tools/lumera-pack ${host_tools_dir}/tools/lumera-rc)
foreach(tool pack rc)
    add_executable(lumera::${tool} IMPORTED GLOBAL)
    set_target_properties(lumera::${tool} PROPERTIES
        IMPORTED_LOCATION ${host_tools_dir}/tools/lumera-${tool}
        # They are build-machine programs: nothing to emulate.
        CROSSCOMPILING_EMULATOR "")
    add_dependencies(lumera::${tool} lumera_host_tools)
endforeach()
