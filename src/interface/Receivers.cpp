/*
 * Keeps a slot for each record id, made empty on first use, and points it at the layer that takes
 * the answers.
 */
#include "interface/Receivers.h"

#include <map>

#include "interface/QJInterface.h"

namespace zorbi {

LiveSlot& recordingSlot(RecordID id) {
    static std::map<RecordID, LiveSlot> slots;
    return slots[id];
}

void receiveRecordings(RecordID id, engine::Node& layer) {
    recordingSlot(id) = &layer;
    QJInterface::setRecordID(id);
}

}  // namespace zorbi
