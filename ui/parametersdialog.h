#pragma once

// The parameters dialog of a calculated transition: the options of the general construction, the
// allowances, the sheet and the paper; the pattern in true proportions, its bend lines, the stretch-out
// check and the sheet fit, all made again at each change of a value; and the pattern files of what it
// shows, saved as the context menu saves them and byte for byte those of fyr-razv asked for the general
// construction with the same options. Its values are kept between starts in the user's settings; a
// kept value that no longer reads is dropped.

#include "job/transition.h"
#include "ui/parameters.h"

#include <QDialog>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QHideEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace pictures {
class FormedView;
class PatternPicture;
} // namespace pictures

namespace ui {

// The menu command that opens the dialog: "Развертка с параметрами…".
QString parametersCommandText();

class ParametersDialog : public QDialog
{
    Q_OBJECT
public:
    // The dialog of the transition of the five texts, which the window has checked and calculated.
    explicit ParametersDialog(const calc::DimensionTexts &texts, QWidget *parent = nullptr);
    ~ParametersDialog() override;

    // The transition of the present values; none while they are rejected.
    const job::Transition *transition() const { return m_transition ? &*m_transition : nullptr; }
    // Whether a change waits to be calculated, and whether the results shown are of the present values
    // (not the last good ones, dimmed).
    bool recomputePending() const;
    bool resultsCurrent() const;

signals:
    // The values changed and the transition was made again, or rejected.
    void transitionChanged();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void fitToScreen();
    void setDefaults();
    void createControls();
    QWidget *createResults();
    std::array<std::pair<QComboBox *, QString>, 3> choices() const;
    void restoreValues();
    void storeValues() const;
    ParameterValues values() const;
    void recompute();
    void showRejection(const QString &text);
    void showTransition();
    void save(export_::PatternFile kind);
    QLineEdit *&fieldOf(job::Field field);
    QLineEdit *fieldOf(job::Field field) const;

    calc::DimensionTexts m_texts;
    job::Request m_request; // of the present values, while they read
    std::optional<job::Transition> m_transition;
    std::optional<pattern::Pattern> m_pattern; // shown and saved: the general construction's

    QSpinBox *m_divisions = nullptr;
    QLineEdit *m_offsetX = nullptr;
    QLineEdit *m_offsetY = nullptr;
    QComboBox *m_seam = nullptr;
    QComboBox *m_pieces = nullptr;
    QCheckBox *m_exact = nullptr;
    QLineEdit *m_seamAllowance = nullptr;
    QLineEdit *m_seamSecondAllowance = nullptr;
    QLineEdit *m_roundAllowance = nullptr;
    QLineEdit *m_rectAllowance = nullptr;
    QLineEdit *m_sheet = nullptr;
    QComboBox *m_paper = nullptr;
    std::vector<QLabel *> m_fieldFaults; // beside the decimal fields, in their order
    QLabel *m_rejection = nullptr; // the calculation's
    QPushButton *m_defaults = nullptr;
    QLabel *m_lastSave = nullptr;
    QWidget *m_results = nullptr; // the picture, the table, the 3-D view and the checks
    QTimer *m_recomputeTimer = nullptr;
    std::array<QPushButton *, 4> m_saveButtons {};
    pictures::PatternPicture *m_picture = nullptr;
    pictures::FormedView *m_formedView = nullptr;
    QTableWidget *m_bendLines = nullptr;
    QLabel *m_stretchOut = nullptr;
    QLabel *m_sheetFit = nullptr;
    bool m_restoring = false;
};

} // namespace ui
