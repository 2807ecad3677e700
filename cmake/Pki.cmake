# The local PKI: the local service's CA and its server certificate, made with the openssl tool at
# configure time, once per build folder. Tests issue their own certificates with the same functions.
include_guard(GLOBAL)
find_program(OSTRELLE_OPENSSL openssl REQUIRED)

# Runs openssl and stops the configure with its message when it fails.
function(_ostrelle_openssl)
  execute_process(COMMAND ${OSTRELLE_OPENSSL} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "openssl ${ARGN} failed: ${err}")
  endif()
endfunction()

# ostrelle_issue_ca(<dir> <name> <common name>): a self-signed root, <dir>/<name>.pem and .key.
function(ostrelle_issue_ca dir name common_name)
  if(EXISTS ${dir}/${name}.pem AND EXISTS ${dir}/${name}.key)
    return()
  endif()
  file(MAKE_DIRECTORY ${dir})
  _ostrelle_openssl(req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes
                    -keyout ${dir}/${name}.key -out ${dir}/${name}.pem -days 3650
                    -subj "/CN=${common_name}")
endfunction()

# ostrelle_issue_certificate(<dir> <name> CA <dir/ca-name> SAN <subjectAltName> [DAYS <n>]):
# a server certificate <dir>/<name>.pem and .key signed by the CA. DAYS -1 gives an expired one.
# Issued again whenever the CA is newer, so the pair always matches.
function(ostrelle_issue_certificate dir name)
  cmake_parse_arguments(ARG "" "CA;SAN;DAYS" "" ${ARGN})
  if(NOT DEFINED ARG_DAYS)
    set(ARG_DAYS 825)
  endif()
  set(cert ${dir}/${name}.pem)
  if(EXISTS ${cert} AND EXISTS ${dir}/${name}.key AND NOT ${ARG_CA}.pem IS_NEWER_THAN ${cert})
    return()
  endif()
  file(MAKE_DIRECTORY ${dir})
  set(extensions ${dir}/${name}.ext)
  file(WRITE ${extensions} "subjectAltName=${ARG_SAN}\nbasicConstraints=CA:FALSE\n"
                           "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n")
  string(RANDOM LENGTH 16 ALPHABET 0123456789abcdef serial)
  _ostrelle_openssl(req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes
                    -keyout ${dir}/${name}.key -out ${dir}/${name}.csr -subj "/CN=${name}")
  _ostrelle_openssl(x509 -req -in ${dir}/${name}.csr -CA ${ARG_CA}.pem -CAkey ${ARG_CA}.key
                    -set_serial 0x${serial} -days ${ARG_DAYS} -extfile ${extensions} -out ${cert})
  file(REMOVE ${dir}/${name}.csr ${extensions})
endfunction()

set(OSTRELLE_SERVICE_CA ${OSTRELLE_LOCAL_PKI_DIR}/service-ca)
ostrelle_issue_ca(${OSTRELLE_LOCAL_PKI_DIR} service-ca "Ostrelle Local Service CA")
ostrelle_issue_certificate(${OSTRELLE_LOCAL_PKI_DIR} service
                           CA ${OSTRELLE_SERVICE_CA} SAN "DNS:localhost,IP:127.0.0.1")
