#pragma once

#include "report/EntryChecks.h"

#include <QStringList>
#include <vector>

// A tube of a door frame as the book uses it: diameter and wall (mm), area (cm²), moment of inertia (cm⁴), radius
// of gyration (cm) and weight per metre (kN/m).
struct DoorTube
{
    double d = 0, t = 0, A = 0, I = 0, i = 0, g = 0;
    double W = 0; // section modulus (cm³), read by the 2022 book
    bool found = false;
};

// The stability of one frame for an adjustment factor k.
struct DoorFrameCapacity
{
    double k = 0;
    int lambda = 0; // k·h0/i, rounded
    double phi = 0;
    double Nd = 0; // design capacity φ·A·f (kN)
};

// The heights of one k: without wind, with wind and the smaller (m).
struct DoorHeights
{
    double Hs1 = 0, Hs2 = 0, Hs = 0;
};

// The working records of one door-frame book, rewritten by every report and never persisted.
struct DoorWork
{
    DoorTube stand, strength, bracing, horizontal;
    double wR = 0, wS = 0; // weights of one right-angle and one swivel fastener (kN)

    double T = 0;                              // fittings per span and step (kN)
    double NGk1 = 0, NGk2 = 0, NG = 0;         // dead loads per metre of height (kN/m)
    double NQ = 0;                             // live load on one frame (kN)
    double tanA = 0, gBr = 0, gHs = 0, gF = 0; // bracing, horizontal tubes, fasteners (kN/m)
    double Wk = 0;                             // wind pressure (kN/m²)
    bool woLookedUp = false;                   // w0 came from the city table

    double VD = 0, HD = 0; // wall-tie spacings (m)
    double qk = 0;         // wind on one frame per metre (kN/m)
    double N1 = 0, N2 = 0, N = 0;
    double h0 = 0, h1 = 0, I = 0, i = 0, Aframe = 0;
    static constexpr double f = 205;            // design strength of the frame's steel (N/mm²)
    DoorFrameCapacity normal{1.17}, high{1.22}; // k up to 45 m and above it
    DoorFrameCapacity used;                     // the k of the entered height
    DoorHeights heights, heightsHigh;           // with k = 1.17, and with k = 1.22 when needed
    bool highBand = false;                      // the permissible height is worked with k = 1.22
    double Hallowed = 0;                        // [H] (m)

    int lambdaT = 0;
    double phiT = 0;
    double Nw = 0, Nl = 0, Nf = 0, Lw = 0, sigmaW = 0;
    double p = 0, fg = 0;

    QStringList lacking;   // the reference values the tables did not give, as section 一 names them
    BadEntries badEntries; // entries out of their range, with the parts they reach

    // The 2022 set (JGJ/T 128-2019): the safety grade, the loads after the codes' minimums, the wind moment on a
    // frame, the stability with it, the height band by band, the tie's checks and the foundation by standard values.
    double gamma0 = 1;
    bool gradeOne = false;
    double qkLevel = 0, qkTotal = 0; // per level and all levels, after their floors (kN/m²)
    double woUsed = 0, uz = 0;       // w0 after its floor, μz of the 2012 table
    double bracingWidth = 0, bracingAngle = 0;
    double xi1 = 0, Mwk = 0, Mw = 0;          // kN·m
    double sigmaN = 0, sigmaM = 0, sigma = 0; // N/mm²
    struct Band
    {
        double top = 0, k = 0, gamma0 = 0;
        DoorFrameCapacity cap;
        double Hd1 = 0, Hd2 = 0;
    };
    std::vector<Band> bands; // the height bands of JGJ/T 128-2019 Table 5.2.4 with γ0 of Table 5.1.6
    double Hd1 = 0, Hd2 = 0; // the permissible heights without and with wind (m)
    double cap = 0;          // JGJ/T 128-2019 §6.2.1 (m)
    double tieArea = 0, Nk = 0, Ad = 0;
};
