target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/JuceMidiPorts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrganLink.cpp)
