# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream metainfo, configured for what is known when the game is built: the web addresses
# that only a packager can give, and the form in which this release's AppStream reads the
# developer's name.

# A software centre shows whatever address the metainfo gives, so a made-up one must never be
# installed: an address not given leaves its element out.
set(TOVASK_SCREENSHOT_URL "" CACHE STRING
    "Web address where docs/screenshot.png is published, for the metainfo (none: no screenshot)")
set(TOVASK_HOMEPAGE_URL "" CACHE STRING
    "Web address of the game's home page, for the AppStream metainfo (none: no home page)")

# AppStream 1.0 reads the developer from <developer>, and deprecates <developer_name>; before 1.0
# (Debian 12 has 0.16) <developer> is an unknown tag, and a software centre shows no developer.
set(TOVASK_APPSTREAM_DEVELOPER "" CACHE STRING
    "The metainfo's developer tag: developer (AppStream 1.0 on), developer_name (before 1.0), or \
none: that of the appstreamcli found")
set(TOVASK_DEVELOPER_ID org.tovask)
set(TOVASK_DEVELOPER_NAME "Seed 962dcda1 maintainers")

set(developer_tag "${TOVASK_APPSTREAM_DEVELOPER}")
if(NOT developer_tag)
  find_program(TOVASK_APPSTREAMCLI appstreamcli)
  set(appstream_version "")
  if(TOVASK_APPSTREAMCLI)
    # In the C locale: appstreamcli translates its "AppStream version:", and a build in another
    # language would otherwise choose the other form.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE= "${TOVASK_APPSTREAMCLI}"
                            --version OUTPUT_VARIABLE version_text ERROR_QUIET)
    if(version_text MATCHES "AppStream version: *([0-9][0-9.]*)")
      set(appstream_version "${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "Cannot read the version from ${TOVASK_APPSTREAMCLI} --version: "
                          "\"${version_text}\" (TOVASK_APPSTREAM_DEVELOPER chooses by hand)")
    endif()
  endif()
  if(appstream_version AND appstream_version VERSION_LESS 1.0)
    set(developer_tag developer_name)
  else()
    # No AppStream to ask: the form of the current AppStream.
    set(developer_tag developer)
  endif()
  message(STATUS "The metainfo names its developer with <${developer_tag}>, for AppStream "
                 "${appstream_version} (TOVASK_APPSTREAM_DEVELOPER chooses)")
endif()
if(developer_tag STREQUAL "developer")
  set(TOVASK_METAINFO_DEVELOPER "<developer id=\"${TOVASK_DEVELOPER_ID}\">
    <name>${TOVASK_DEVELOPER_NAME}</name>
  </developer>")
elseif(developer_tag STREQUAL "developer_name")
  set(TOVASK_METAINFO_DEVELOPER "<developer_name>${TOVASK_DEVELOPER_NAME}</developer_name>")
else()
  message(FATAL_ERROR "TOVASK_APPSTREAM_DEVELOPER is developer, developer_name or empty, not "
                      "\"${TOVASK_APPSTREAM_DEVELOPER}\"")
endif()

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
