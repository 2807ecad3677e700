# Copies the pictures of resources/images into the app bundle's Resources folder, where the
# toolkit looks them up by name. The bundle layout may choose the folder before this runs.
if(NOT DEFINED OSTRELLE_BUNDLE_RESOURCES_DIR)
  set(OSTRELLE_BUNDLE_RESOURCES_DIR ${CMAKE_BINARY_DIR}/Ostrelle.app/Contents/Resources)
endif()

file(GLOB _ostrelle_images CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/images/*.svg)
set(_ostrelle_bundle_images)
foreach(image IN LISTS _ostrelle_images)
  get_filename_component(name ${image} NAME)
  set(target_file ${OSTRELLE_BUNDLE_RESOURCES_DIR}/${name})
  add_custom_command(OUTPUT ${target_file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${image} ${target_file}
    DEPENDS ${image}
    COMMENT "Bundling ${name}"
    VERBATIM)
  list(APPEND _ostrelle_bundle_images ${target_file})
endforeach()

add_custom_target(ostrelle_bundle_images ALL DEPENDS ${_ostrelle_bundle_images})
# Where the pictures land, for whatever needs to find them (the tests do).
set_target_properties(ostrelle_bundle_images PROPERTIES
  OSTRELLE_RESOURCES_DIR ${OSTRELLE_BUNDLE_RESOURCES_DIR})
