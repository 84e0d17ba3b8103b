#pragma once
// Small builders for the test windows' controls, placed in twips.
#include <QLabel>
#include <QPushButton>
#include <string>

#include "platform/color.h"
#include "platform/fonts.h"

QLabel* makeLabel(QWidget* parent, const std::string& text, double left, double top, double width, double height,
                  const plat::FontSpec& font = {"MS Sans Serif", 9.75, true},
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* makeButton(QWidget* parent, const std::string& text, double left, double top, double width, double height);
// A plain panel of one colour.
QWidget* makePanel(QWidget* parent, plat::Color back, double left, double top, double width, double height);
