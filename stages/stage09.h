#pragma once

namespace bc {
void registerStage9();
}
