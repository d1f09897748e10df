#pragma once
// The pane that stands for the embedded web browser. The program fetches no pages, so the
// pane says so instead of showing one.

#include <QFrame>

namespace qtview {

class BrowserPane final : public QFrame {
public:
    explicit BrowserPane(QWidget* parent);

    static constexpr char kNotice[] = "ページは表示されません";

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtview
