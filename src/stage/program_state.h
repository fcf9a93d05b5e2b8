#pragma once

#include "flowchart/grid.h"
#include "algorithm/algorithm.h"

// State that several parts of the program share; zero until start-up.
struct ProgramState
{
    int GridLeft = 0;     // flowchart origin and unit
    int GridTop = 0;
    int GridUnit = 0;
    int ElementCount = 0; // n, the track bar's position, 2 … 10
    int CurrentIndex = 0; // the computation's loop index i, also the arrow's row
    bool BlockMarks = false; // the contrast option's marks are on the image
    bool LineMarks = false;
    Algorithm program; // what the chart, the listing and the computation run

    Task task() const { return program.task; }

    Grid grid() const { return Grid{GridLeft, GridTop, GridUnit}; }
    void setGrid(const Grid &g)
    {
        GridLeft = g.left;
        GridTop = g.top;
        GridUnit = g.unit;
    }
};
