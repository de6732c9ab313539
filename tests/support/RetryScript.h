#pragma once

#include "ExpectedBoxes.h"
#include "platform/SimulatedEvm.h"

#include <memory>

// The first five writes on the bus fail, whatever their register, and the
// communication error about register `reg` is answered Retry. The detection
// that Retry runs then finds the EVM, or, with `evmAnswers` false, finds it
// silent, and the engineer goes on without it.
inline void scriptRetryAfterFiveFailedWrites(ScriptedMessageBoxes &boxes, SimulatedEvm &evm,
                                             int reg, bool evmAnswers)
{
    auto writes = std::make_shared<int>(0);
    evm.failWhen = [writes](qint32 mode, qint16) {
        return mode == I2CAdapter::ModeWrite && ++*writes <= 5;
    };
    ExpectedBoxes::expectCommunicationError(boxes, false, reg, MsgAnswer::Retry);
    if (evmAnswers)
        return;
    boxes.whileShown = [&evm](const ScriptedMessageBoxes::Box &box) {
        if (box.buttons == MsgButtons::AbortRetryIgnore)
            evm.chipPresent = false;
    };
    boxes.expect(ExpectedBoxes::kEvmQuestion, MsgAnswer::Yes, MsgButtons::YesNo,
                 ExpectedBoxes::kWarningTitle);
}
