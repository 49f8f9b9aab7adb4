# SPDX-License-Identifier: MIT
# Writes the service worker of the site: its list of files and a version made from their
# contents.  Run by web/CMakeLists.txt after the site is built:
#   cmake -DSITE_DIR=... -DTEMPLATE=... -DFILES=a;b;... -P write_service_worker.cmake
set(hashes "")
set(quoted "'./'")
foreach(file ${FILES})
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${quoted})
configure_file(${TEMPLATE} ${SITE_DIR}/service_worker.js @ONLY)
