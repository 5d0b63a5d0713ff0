# The Windows program's resources. resources/ writes the resource script at build time from the
# same sources the Linux build reads (lumera-rc and "lumera-pack --files"); windres compiles it.
#
#     lumera_add_windows_resources(<target>)   compiles the resources into <target>
#
# Included at the top of the tree in a build for Windows, where the resource compiler (windres,
# CMAKE_RC_COMPILER) is enabled for every folder.
enable_language(RC)

function(lumera_add_windows_resources target)
    set(script ${CMAKE_BINARY_DIR}/resources/windows/lumera.rc)
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES GENERATED TRUE)
    add_dependencies(${target} lumera_windows_resource_script)
endfunction()
