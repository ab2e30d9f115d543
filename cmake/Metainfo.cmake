# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream metainfo, configured for what is known when the game is built: the web addresses
# that only a packager can give.

# A software centre shows whatever address the metainfo gives, so a made-up one must never be
# installed: an address not given leaves its element out.
set(TOVASK_SCREENSHOT_URL "" CACHE STRING
    "Web address where docs/screenshot.png is published, for the AppStream metainfo (none: no screenshot)")
set(TOVASK_HOMEPAGE_URL "" CACHE STRING
    "Web address of the game's home page, for the AppStream metainfo (none: no home page)")

set(metainfo_template ${PROJECT_SOURCE_DIR}/data/${TOVASK_APP_ID}.metainfo.xml.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_template})
file(READ ${metainfo_template} metainfo)
if(TOVASK_HOMEPAGE_URL STREQUAL "")
  string(REGEX REPLACE "\n *<url type=\"homepage\">@TOVASK_HOMEPAGE_URL@</url>" "" metainfo
                       "${metainfo}")
endif()
if(TOVASK_SCREENSHOT_URL STREQUAL "")
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" metainfo "${metainfo}")
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${TOVASK_APP_ID}.metainfo.xml CONTENT "${metainfo}"
     @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TOVASK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
