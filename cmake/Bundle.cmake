# The application bundle, laid out as on macOS so that bundle look-ups work unchanged:
#   Ostrelle.app/Contents/Info.plist, Contents/MacOS/<executable>, Contents/Resources/<files>.
# Source files go in with ostrelle_bundle_resource(); a file the build makes goes in as the
# OUTPUT of a custom command in ${OSTRELLE_BUNDLE_RESOURCES_DIR}; the executable goes in with
# ostrelle_bundle_executable().
set(OSTRELLE_BUNDLE_DIR ${CMAKE_BINARY_DIR}/Ostrelle.app)
set(OSTRELLE_BUNDLE_MACOS_DIR ${OSTRELLE_BUNDLE_DIR}/Contents/MacOS)
set(OSTRELLE_BUNDLE_RESOURCES_DIR ${OSTRELLE_BUNDLE_DIR}/Contents/Resources)
set(OSTRELLE_BUNDLE_IDENTIFIER com.teralune.ostrelle)

# Copies a source file into Contents/Resources, again whenever it changes.
function(ostrelle_bundle_resource file)
  get_filename_component(path ${file} ABSOLUTE)
  get_filename_component(name ${file} NAME)
  configure_file(${path} ${OSTRELLE_BUNDLE_RESOURCES_DIR}/${name} COPYONLY)
endfunction()

# Builds the target's executable into Contents/MacOS.
function(ostrelle_bundle_executable target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OSTRELLE_BUNDLE_MACOS_DIR})
endfunction()

file(MAKE_DIRECTORY ${OSTRELLE_BUNDLE_MACOS_DIR} ${OSTRELLE_BUNDLE_RESOURCES_DIR})
configure_file(${PROJECT_SOURCE_DIR}/resources/Info.plist.in
               ${OSTRELLE_BUNDLE_DIR}/Contents/Info.plist @ONLY)
ostrelle_bundle_resource(${PROJECT_SOURCE_DIR}/resources/ostrelle.plist)
