target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/VoicingHeader.cpp)
target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CustomTextButtonStop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StopMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StopsPage.cpp)
target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/VoiceParameterSlider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VoiceParameterPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VoiceParametersPage.cpp)
target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AdvancedStopPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlStyles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyRangeSelectors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoutingAlerts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindchestPanel.cpp)
