# Code signing of the daemon utility: the local code-signing PKI, the trusted root compiled into
# the program, and the signing step of the build.
include(${CMAKE_CURRENT_LIST_DIR}/Pki.cmake)

# ostrelle_issue_code_signer(<dir> <name> CA <dir/ca-name> CN <common name>): a code-signing
# certificate <dir>/<name>.pem and .key issued by the CA. Kept while it names the same signer and
# the CA is not newer, so a build folder keeps its keys.
function(ostrelle_issue_code_signer dir name)
  cmake_parse_arguments(ARG "" "CA;CN" "" ${ARGN})
  set(cert ${dir}/${name}.pem)
  set(stamp ${dir}/${name}.cn)
  if(EXISTS ${stamp})
    file(READ ${stamp} issued_for)
  endif()
  if(EXISTS ${cert} AND EXISTS ${dir}/${name}.key AND NOT ${ARG_CA}.pem IS_NEWER_THAN ${cert}
     AND "${issued_for}" STREQUAL "${ARG_CN}")
    return()
  endif()
  # In -subj a slash, plus, equals sign or backslash of the name needs a backslash.
  string(REGEX REPLACE "([/+=\\\\])" "\\\\\\1" subject_cn "${ARG_CN}")
  file(MAKE_DIRECTORY ${dir})
  _ostrelle_openssl(req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes
                    -keyout ${dir}/${name}.key -out ${cert} -subj "/CN=${subject_cn}" -days 825
                    -CA ${ARG_CA}.pem -CAkey ${ARG_CA}.key
                    -addext basicConstraints=critical,CA:FALSE
                    -addext keyUsage=critical,digitalSignature
                    -addext extendedKeyUsage=codeSigning)
  file(WRITE ${stamp} "${ARG_CN}")
endfunction()

if(OSTRELLE_PROFILE STREQUAL "local")
  ostrelle_issue_ca(${OSTRELLE_LOCAL_PKI_DIR} codesign-root "Ostrelle Local Code Signing Root")
  ostrelle_issue_code_signer(${OSTRELLE_LOCAL_PKI_DIR} codesign-signer
                             CA ${OSTRELLE_LOCAL_PKI_DIR}/codesign-root CN "${OSTRELLE_SIGNER}")
endif()

# The trusted code-signing root(s), compiled in as codesign_root.h.
file(READ ${OSTRELLE_CODESIGN_ROOT} OSTRELLE_CODESIGN_ROOT_PEM)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OSTRELLE_CODESIGN_ROOT})
configure_file(${CMAKE_CURRENT_LIST_DIR}/codesign_root.h.in
               ${OSTRELLE_GENERATED_DIR}/codesign_root.h @ONLY)

# Adds a build step that signs the executable of `target` into `output` with the build's signer.
function(ostrelle_codesign target output)
  add_custom_command(OUTPUT ${output}
    COMMAND ostrelle-codesign ${OSTRELLE_CODESIGN_CERT} ${OSTRELLE_CODESIGN_KEY}
      $<TARGET_FILE:${target}> ${output}
    DEPENDS ostrelle-codesign ${target} ${OSTRELLE_CODESIGN_CERT} ${OSTRELLE_CODESIGN_KEY}
    COMMENT "Signing ${output}"
    VERBATIM)
endfunction()
