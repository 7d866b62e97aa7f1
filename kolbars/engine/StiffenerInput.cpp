#include "kolbars/engine/StiffenerInput.h"

#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

void SetDefaultInput(StiffenerState& state) {
    StiffenerInput& in = state.Input;
    StiffenerInput defaults;
    // The folders and the looked-up yield stresses are not part of a new project.
    defaults.ApplicationFolder = in.ApplicationFolder;
    defaults.CurrentFolder = in.CurrentFolder;
    defaults.fyp = in.fyp;
    defaults.fys = in.fys;
    in = defaults;

    StiffenerSection& st = state.CurrentStiffener;
    st.H = 200;
    st.B = 90;
    st.tw = 9;
    st.tf = 12;
    st.a = 0;
    st.c = 50;
    st.r = 10;
    st.StiffenerYieldThickness = 12;

    state.Status.Clear();
}

}  // namespace kolbars
