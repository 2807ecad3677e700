# Build settings: hosts, the expected signer of the daemon utility and extra trusted roots.
# The executable reads none of these at run time; they are compiled in.
set(OSTRELLE_PROFILE "local" CACHE STRING "Build profile: local or production")
set_property(CACHE OSTRELLE_PROFILE PROPERTY STRINGS local production)

set(OSTRELLE_LOCAL_PORT 18443 CACHE STRING "Port of the local service (local profile)")
set(OSTRELLE_LOCAL_PKI_DIR ${CMAKE_BINARY_DIR}/local-pki)

if(OSTRELLE_PROFILE STREQUAL "local")
  set(_local_host "localhost:${OSTRELLE_LOCAL_PORT}")
  set(OSTRELLE_API_HOST ${_local_host} CACHE STRING "Service API host")
  set(OSTRELLE_VERIFY_HOST ${_local_host} CACHE STRING "Verification host")
  set(OSTRELLE_HELP_HOST ${_local_host} CACHE STRING "Help page host")
  set(OSTRELLE_SIGNER "Ostrelle Local Code Signing" CACHE STRING "Expected signer of the daemon utility")
  # Generated once per build folder by cmake/CodeSign.cmake.
  set(OSTRELLE_CODESIGN_ROOT ${OSTRELLE_LOCAL_PKI_DIR}/codesign-root.pem)
  set(OSTRELLE_CODESIGN_CERT ${OSTRELLE_LOCAL_PKI_DIR}/codesign-signer.pem)
  set(OSTRELLE_CODESIGN_KEY ${OSTRELLE_LOCAL_PKI_DIR}/codesign-signer.key)
elseif(OSTRELLE_PROFILE STREQUAL "production")
  set(OSTRELLE_CODESIGN_ROOT "" CACHE FILEPATH "PEM of the code-signing root(s) the program trusts")
  set(OSTRELLE_CODESIGN_CERT "" CACHE FILEPATH "PEM of the signer certificate (then its chain) for the daemon utility")
  set(OSTRELLE_CODESIGN_KEY "" CACHE FILEPATH "PEM of the signer's private key")
  foreach(var OSTRELLE_API_HOST OSTRELLE_VERIFY_HOST OSTRELLE_HELP_HOST OSTRELLE_SIGNER
      OSTRELLE_CODESIGN_ROOT OSTRELLE_CODESIGN_CERT OSTRELLE_CODESIGN_KEY)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
      message(FATAL_ERROR "The production profile needs -D${var}=...")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "OSTRELLE_PROFILE must be local or production, not '${OSTRELLE_PROFILE}'")
endif()

set(OSTRELLE_EXTRA_ROOTS "" CACHE STRING "Extra PEM files of trusted service roots (;-separated)")

set(OSTRELLE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${OSTRELLE_GENERATED_DIR}/build_settings.h @ONLY)
