/*
 * Builds the link profile for an exchange of the settings area and defines the editor's message
 * texts. make_settings_profile takes its block and line counts, base address byte and write
 * override from the settings layout, so the area is described in one place. Its callbacks capture
 * nothing, so the returned profile depends on no other object staying alive.
 */
#include "editors/settings/settings_profile.h"

#include <string>

#include "editors/settings/settings_layout.h"

namespace torven {

LinkProfile make_settings_profile() {
  LinkProfile p;
  p.pace = Pace::Byte_Pace;
  p.retry_pause_ms = kSettingsRetryPauseMs;
  p.read_base = kOptionBaseHigh;
  p.write_base = kOptionBaseHigh;
  p.read_blocks = [] { return kReadBlocks; };
  // A last index, 13, to go with WriteEnd::LastIndex, whereas read_blocks returns a count, 5.
  p.write_last = [] { return kWriteLines - 1; };
  p.write_end = WriteEnd::LastIndex;
  // Reads keep their address, since the five blocks follow each other evenly from 0x3E00; a write
  // to 0x3E90 is redirected to the first VFO line at 0x3F00.
  p.address_override = [](uint16_t address, Direction dir) {
    return dir == Direction::Write ? override_write_address(address) : address;
  };
  p.texts.read_progress = {{"正在读取 ", std::string(8, ' ')}, {" 数据块", std::string(11, ' ')}};
  p.texts.write_progress = {{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
  p.texts.read_done_label = {"可选参数读出正常 ！", std::string(34, ' ')};
  p.texts.read_done_box = {{"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
                           {kTitleChn, kTitleRusUpper}};
  p.texts.read_done_order = Order::LabelThenBox;
  p.texts.write_done_box = {
      {"向对讲机写入可选参数完毕 ！", "Запись доп. параметров в транссивер завершена"},
      {kTitleChn, kTitleRusUpper}};
  p.texts.write_done_label = {"可选参数写入完毕 ！", std::string(37, ' ')};
  p.texts.write_done_order = Order::BoxThenLabel;
  p.texts.port_message = PortMessage::A;
  return p;
}

// The Russian text is 38 blanks and a full stop.
const BoxText SettingsTexts::busy{{"正在与对讲机进行读写操作 ！", std::string(38, ' ') + "."},
                                  {kTitleChn, kTitleRusLower}};
const BoxText SettingsTexts::close_busy{
    {"正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window.,"},
    {kTitleChn, kTitleRusLower}};
const BoxText SettingsTexts::saved{
    {"可选参数保存完毕 ！", "Сохранение параметров успешно" + std::string(8, ' ')},
    {kTitleChn, kTitleRusUpper}};
const BoxText SettingsTexts::opened{
    {"可选参数从文件调入成功 ！", "Загрузка прошла успешно." + std::string(23, ' ')},
    {kTitleChn, kTitleRusUpper}};
// Designated initializers must follow the order in which FileTexts declares its members.
const FileTexts SettingsTexts::file{
    .open_failed = {{"可选参数文件打开失败 ！", "Ошибка открытия файла параметров."},
                    {kTitleChn, kTitleRusUpper}},
    .bad_file = {{"可选参数文件格式错误，文件未调入 ！",
                  "Неверный формат файла параметров, файл не загружен."},
                 {kTitleChn, kTitleRusUpper}},
    .save_failed = {{"可选参数保存失败 ！", "Ошибка сохранения файла параметров."},
                    {kTitleChn, kTitleRusUpper}},
};

}  // namespace torven
