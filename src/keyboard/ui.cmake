target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CustomMidiKeyboardComponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyboardViewControls.cpp)
