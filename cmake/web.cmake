# The game as a page: quarvel.js, quarvel.wasm and quarvel.data (the content), for the site
# scripts/web.sh writes around them.
option(QS_WEB_THREADS "Raster pictures on workers (the page then needs cross-origin isolation)" ON)

add_executable(quarvel src/app/web_main.cpp)
target_link_libraries(quarvel PRIVATE qs_harness qs_warnings)

set(QS_WEB_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMAXIMUM_MEMORY=1GB
  -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0 -lidbfs.js
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/library_quarvel.js"
  -sEXPORTED_RUNTIME_METHODS=ccall  # the browser tests ask the page through it
  "SHELL:--preload-file ${QS_ASSETS_DIR}@/assets")
if(QS_WEB_THREADS)
  # One worker each for the raster pool and the picture read ahead, made before the game starts:
  # a page cannot start one while its main thread waits.
  list(APPEND QS_WEB_LINK_OPTIONS -pthread -sPTHREAD_POOL_SIZE=6)
endif()
target_link_options(quarvel PRIVATE ${QS_WEB_LINK_OPTIONS})
