/*
 * Holds the state of one load: its status, the task that runs it, its start time and its fill
 * data.
 */
#pragma once

#include <memory>

#include "ads/AdRequestFillData.h"
#include "ads/AdTypes.h"
#include "engine/motion/Routine.h"

/// The request record of one ad unit of one format.
class AdRequestData {
public:
    explicit AdRequestData(AdRequestStatus status = AdRequestStatus::NONE, Engine::Task routine = {})
        : requestStatus(status), requestRoutine(routine) {}

    void Reset() {
        requestStatus = AdRequestStatus::NONE;
        // Only the handle is replaced, so a caller that wants the task ended calls Stop on it
        // first.
        requestRoutine = {};
        reqStartTime = -1;
        fillData.reset();
    }

    AdRequestStatus requestStatus;
    Engine::Task requestRoutine;
    float reqStartTime = -1;
    std::shared_ptr<AdRequestFillData> fillData;
};
