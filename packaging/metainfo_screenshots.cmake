# The AppStream file shows the README's gallery: every `![caption](docs/picture)` there becomes a
# screenshot with that caption, the first one the default, so the two never drift apart.
# Software centres fetch the pictures from where the project publishes its docs/ folder.
set(STRIKE_SCREENSHOT_BASE_URL "https://strikecampaign.github.io/strike/"
    CACHE STRING "Address the README's docs/ pictures are published under")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
file(READ ${CMAKE_SOURCE_DIR}/README.md readme)
string(REGEX MATCHALL "!\\[[^]]+\\]\\(docs/[^)]+\\)" pictures "${readme}")
set(METAINFO_SCREENSHOTS "")
set(kind " type=\"default\"")
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "^!\\[([^]]+)\\]\\((docs/[^)]+)\\)$" "\\1" caption "${picture}")
  string(REGEX REPLACE "^!\\[([^]]+)\\]\\((docs/[^)]+)\\)$" "\\2" file "${picture}")
  string(REPLACE "&" "&amp;" caption "${caption}")
  string(REPLACE "<" "&lt;" caption "${caption}")
  string(REPLACE ">" "&gt;" caption "${caption}")
  string(APPEND METAINFO_SCREENSHOTS
         "    <screenshot${kind}>\n"
         "      <caption>${caption}</caption>\n"
         "      <image>${STRIKE_SCREENSHOT_BASE_URL}${file}</image>\n"
         "    </screenshot>\n")
  set(kind "")
endforeach()
if(NOT pictures)
  message(FATAL_ERROR "README.md shows no pictures from docs/ for the AppStream file")
endif()
