# Writes the generator's source digests as C++ initialisers: {"front/Splash.cpp", "<sha256>"}, and those
# of the game's data tables under their folder's name: {"gamedata/Makeup.h", "<sha256>"}.
# Run at build time: cmake -DSRC_DIR=... -DDATA_DIR=... -DOUT=... -P HashSources.cmake
# The output is replaced only when a digest changed, so an unchanged tree recompiles nothing.
file(GLOB_RECURSE sources RELATIVE ${SRC_DIR} ${SRC_DIR}/*.cpp ${SRC_DIR}/*.h)
list(SORT sources)
set(text "")
foreach(src ${sources})
  file(SHA256 ${SRC_DIR}/${src} digest)
  string(SUBSTRING ${digest} 0 24 digest)
  string(APPEND text "{\"${src}\", \"${digest}\"},\n")
endforeach()
file(GLOB_RECURSE data_sources RELATIVE ${DATA_DIR} ${DATA_DIR}/gamedata/*.h)
list(SORT data_sources)
foreach(src ${data_sources})
  file(SHA256 ${DATA_DIR}/${src} digest)
  string(SUBSTRING ${digest} 0 24 digest)
  string(APPEND text "{\"${src}\", \"${digest}\"},\n")
endforeach()
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
