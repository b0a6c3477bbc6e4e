// MyComBut: a flat caption that becomes a push button under the mouse; its
// inner widgets are placed from ComButModel.
#pragma once

#include "controls/SNControl.h"
#include "controls/combut_model.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sonette {

class SNCTRLIB_EXPORT MyComBut : public SNControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE set_caption)
    Q_PROPERTY(qint16 fontsize READ fontsize WRITE set_fontsize)
    Q_PROPERTY(QString fontname READ fontname WRITE set_fontname)
    Q_PROPERTY(bool Fontitalic READ fontitalic WRITE set_fontitalic)
    Q_PROPERTY(bool Fontbold READ fontbold WRITE set_fontbold)

public:
    static inline const QString kClassName = QStringLiteral("SN_Ctrl.MyComBut");

    explicit MyComBut(QWidget* parent = nullptr);

    QString class_name() const override { return kClassName; }
    void load(const PropertyStore& store) override;
    void save(PropertyStore& store) const override { model().save(store); }
    const ComButModel& model() const
    {
        take_host_size();
        return m_model;
    }

    // Back to the flat look. Hosts and the other MyComBut of the window call
    // it by name, so it is invokable.
    Q_INVOKABLE void cmHide();
    // What a click on the raised button does, for the keyboard (Space or
    // Enter on the focused control) and assistive tools: raises Click. The
    // focus stays where it is.
    void press();
    bool raised() const { return m_model.raised(); }

    QString caption() const { return m_model.caption(); }
    void set_caption(const QString& caption);
    qint16 fontsize() const { return m_model.fontsize(); }
    void set_fontsize(qint16 points);
    QString fontname() const { return m_model.fontname(); }
    void set_fontname(const QString& name);
    bool fontitalic() const { return m_model.fontitalic(); }
    void set_fontitalic(bool italic);
    bool fontbold() const { return m_model.fontbold(); }
    void set_fontbold(bool bold);

    // The hidden text box that takes the focus after a click.
    QLineEdit* focus_sink() const { return m_txt; }
    QPushButton* push_button() const { return m_cm; }
    QLabel* caption_label() const { return m_lb; }

signals:
    void Click();

protected:
    SizeTwips model_size() const override { return m_model.size(); }
    void model_resize(SizeTwips size) override { m_model.resize(size); }
    void show_state() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hover(HoverPart part);
    void on_cm_clicked();
    // Space and Enter press the button, on the control and on its text box.
    bool pressed_by_key(const QKeyEvent& event);

    ComButModel m_model;
    // Bottom to top: m_txt, m_frame (holding m_lb), m_cm.
    QLineEdit* m_txt = nullptr;
    QFrame* m_frame = nullptr;
    QLabel* m_lb = nullptr;
    QPushButton* m_cm = nullptr;
};

} // namespace sonette
