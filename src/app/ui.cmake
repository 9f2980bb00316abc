target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Artwork.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JuceAlerts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainComponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LookAndFeelOrvaneEditor.cpp)
