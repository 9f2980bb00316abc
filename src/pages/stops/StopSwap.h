#pragma once

#include "editor/EditorContext.h"

namespace orvane
{
class StopsPage;

// Two stops trading places on the console ("SWAP Stop To" in the stop menu). Choosing the source
// leaves only the stops it may trade with reachable: a pedal stop stays within the pedal, a manual
// stop goes among the manuals; stops with special voices and the couplers are hidden, and the
// source stays dimmed. The next stop clicked is the target: the two tabs exchange sections and
// places, and the organ (when linked) is asked to do the same, which it answers with its new
// configuration.
class StopSwap
{
public:
    static constexpr int fadeMs = 200;

    StopSwap(EditorContext& context, StopsPage& page);

    bool isSourceChosen() const { return source >= 0; }
    int getSource() const { return source; }

    // The source is chosen (nothing happens while another swap waits for its source's target).
    void start(int stop);
    // The target was clicked: the swap is made, and both tabs are left retired. Clicking the source
    // again gives the swap up and answers false.
    bool complete(int target);
    // Forgets a chosen source (the organ's tabs are being removed).
    void forget();

private:
    void restrictTabs();
    void releaseTabs();
    void exchangePlaces(int a, int b);

    EditorContext& context;
    StopsPage& page;
    int source = -1;
};
} // namespace orvane
