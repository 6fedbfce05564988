// A soldier's own state machine: the shared one, with the soldier as its custom data.
#pragma once

#include "core/FSMCore.h"

class CFSM : public FSMCore {};
