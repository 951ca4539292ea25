#pragma once

// Settings of the maths widgets (number grid, number line, graph data, fraction) and of
// their label fonts.

#include "model/QLAttribute.h"

// "NumberGrid"
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStartNumber, "StartNumber", "0", startNumber, setStartNumber)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStepNumber, "StepNumber", "0", stepNumber, setStepNumber)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLRowNumbers, "RowNumbers", "0", rowNumbers, setRowNumbers)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLColumnNumbers, "ColumnNumbers", "0", columnNumbers,
                                   setColumnNumbers)

// "NumberLine"
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStart, "Start", "0", startValue, setStartValue)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLEnd, "End", "0", endValue, setEndValue)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStep, "Step", "1", stepValue, setStepValue)

// "NumberGrid", "NumberLine" and "Data"
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLHideNumbers, "HideNumbers", "false", hideNumbers,
                                   setHideNumbers)

// "Data" of a "Graph"
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStartValueX, "StartValueX", "0", startValueX, setStartValueX)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStartValueY, "StartValueY", "0", startValueY, setStartValueY)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLEndValueX, "EndValueX", "0", endValueX, setEndValueX)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLEndValueY, "EndValueY", "0", endValueY, setEndValueY)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStepValueX, "StepValueX", "0", stepValueX, setStepValueX)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLStepValueY, "StepValueY", "0", stepValueY, setStepValueY)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLDivisionsX, "DivisionsX", "0", divisionsX, setDivisionsX)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLDivisionsY, "DivisionsY", "0", divisionsY, setDivisionsY)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLHideLabels, "HideLabels", "false", hideLabels, setHideLabels)

// "Fraction"
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLNumerator, "Numerator", "", numerator, setNumerator)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLDenominator, "Denominator", "", denominator, setDenominator)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLWholeNumber, "WholeNumber", "", wholeNumber, setWholeNumber)

// "Font" of a maths widget's labels
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLLabelFontSize, "Size", "12.0", labelFontSize,
                                   setLabelFontSize)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLLabelFontStyle, "Style", "Bold", labelFontStyle,
                                   setLabelFontStyle)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLLabelFontName, "Name", "Arial", labelFontName,
                                   setLabelFontName)
