#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the parts of the OUTPUTS page lie, in page coordinates (the page starts 78 pixels below
// the top of the window, under the header).
namespace orvane::outputs::layout
{
inline constexpr int pageTop = 78; // in the window
// The window's background picture, drawn from the top of the page down.
inline constexpr const char* backgroundPicture = "BG1.png";
inline constexpr int panelTop = 47;
inline constexpr int panelHeight = 568;
inline constexpr int rightPanelX = 325;
inline constexpr int rightPanelWidthWithSub = 517;
inline constexpr int rightPanelWidth = 582;

inline constexpr int leftX = 10;
inline constexpr int leftWidth = 305;
inline const juce::Rectangle<int> extInTab{leftX, 52, 150, 30};
inline const juce::Rectangle<int> subTab{165, 52, 150, 30};
inline constexpr int subTabPanelY = 87;
inline const juce::Rectangle<int> speakerPanel{leftX, 402, leftWidth, 80};
inline const juce::Rectangle<int> speakerCaption{15, 406, 295, 22};
inline const juce::Rectangle<int> speakerMode{20, 434, 285, 32};
inline const juce::Rectangle<int> networkPanel{leftX, 503, leftWidth, 113};
inline const juce::Point<int> networkLogo{15, 522};

inline const juce::Rectangle<int> advancedButton{330, 52, 60, 28};
inline constexpr int captionX = 330;
inline constexpr int captionWidth = 60;
inline constexpr int viewX = 392;
inline constexpr int columnViewTop = 52;
inline constexpr int geqViewTop = 200;
inline constexpr int peqViewTop = 125;
inline constexpr int viewBottom = 615;
inline const juce::Rectangle<int> eqModeBox{captionX - 3, 520, captionWidth + 4, 26};
inline const juce::Rectangle<int> copyButton{captionX, 552, captionWidth, 26};
inline const juce::Rectangle<int> bypassButton{captionX, 584, captionWidth, 26};

// The strips right of the view: SUB (model types 5, 6, 8) and MASTER.
inline constexpr int subBarX = 852;
inline constexpr int masterBarXWithSub = 932;
inline constexpr int masterBarX = 917;
inline constexpr int barWidth = 60;
inline constexpr int stripPanelInset = 5; // the strip panel starts this far left of its first bar
inline constexpr int stripPanelWidthWithSub = 160;
inline constexpr int stripPanelWidth = 70;
inline constexpr int stripCaptionY = 52;
inline constexpr int extReverbCaptionY = 76;
inline constexpr int extReverbKnobY = 94;

// The equaliser display, in the window: PEQ icons and the bypass text.
inline const juce::Point<int> peqIcons{400, 170};
inline const juce::Rectangle<int> bypassText{780, 155, 150, 50};
inline constexpr int bypassOverlayTopOffset = 82;
inline constexpr int bypassOverlayWidth = 510;
inline constexpr int bypassOverlayHeight = 558;
} // namespace orvane::outputs::layout
