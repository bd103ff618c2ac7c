#pragma once
// All the process-wide pools of idle tile, meld and card widgets at once.
// Their images belong to the resource manager of the moment: a host that
// destroys its screens and then releases its resources drains the pools in
// between, or the idle widgets outlive everything that could free them.
void DrainWidgetPools();
