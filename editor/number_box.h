// The number boxes of the property panels write every change straight into a
// 16-bit field of the selected cell.
#pragma once

class QLineEdit;

namespace mapdrafter {

// The box refuses a key press or paste that would make its text a number
// beyond -32768..32767, and says so beside itself, so that what it shows is
// always what the field holds. Any other text is taken as before.
void limitToSixteenBits(QLineEdit* box);

} // namespace mapdrafter
