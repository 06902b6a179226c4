# Writes sw.js with a name for this build: a digest of every file the page is made of, so the
# browser installs a new offline copy exactly when something changed. Run with -P; SITE is the
# page's folder, TEMPLATE the sw.js.in and FILES the page's files, separated by commas.
set(digests "")
string(REPLACE "," ";" FILES "${FILES}")
foreach(name ${FILES})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 KORVALIS_WEB_BUILD)
list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " KORVALIS_WEB_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
