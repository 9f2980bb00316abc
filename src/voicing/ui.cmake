target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/VoicingHeader.cpp)
target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CustomTextButtonStop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StopMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StopsPage.cpp)
