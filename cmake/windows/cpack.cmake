# Read by cpack before it builds the Windows ZIP (CPACK_PROJECT_CONFIG_FILE):
# the ZIP holds the inspector page, so it is not made without it.
if(NOT CPACK_VELMORA_WEB_DIR OR NOT EXISTS "${CPACK_VELMORA_WEB_DIR}/index.html")
  message(FATAL_ERROR "the ZIP holds the inspector page, and there is none (VELMORA_WEB_DIR is "
    "'${CPACK_VELMORA_WEB_DIR}'): build it with scripts/web.sh and configure with -DVELMORA_WEB_DIR=<that build/web>")
endif()
