#pragma once

// The header parameters of the SIDI inventory export, kept in the section "EXPORT INVENTARIO" of
// the shared settings, and the field separators the export accepts.

#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace platform {
class Ambiente;
}

namespace exchange::inventory {

inline const QString Sezione_Export_Inventario = QStringLiteral("EXPORT INVENTARIO");
inline const QString Cartella_Export_Predefinita = QStringLiteral("C:\\EXPORT\\INVENTARIO\\");

// The six parameters, by the index the header dialog gives its boxes.
enum Parametro { Cartella = 0, Cod_Scu_Ut = 1, Cod_Fornit = 2, Sep_di_Campo = 3, Anno_di_Gest = 4, Cod_Mec_Sc = 5 };

// The keys of the six parameters, in the same order (the folder key as the dialog writes it).
const std::array<QString, 6>& Chiavi_Parametri();

struct Parametri_Fornitura {
  std::array<QString, 6> valori;
  const QString& operator[](int i) const { return valori.at(static_cast<size_t>(i)); }
  QString& operator[](int i) { return valori.at(static_cast<size_t>(i)); }
  // The folder, the supplier, the separator and the year are set, and the school or the
  // mechanographic code.
  bool completi() const;
};

// The parameters as the settings hold them, each trimmed, with the defaults of an empty key: the
// folder "C:\EXPORT\INVENTARIO\", the supplier "SX01", the separator "|", the year "2011".
// `conBarra`: the folder ends with its separator ("\" or, for a folder written "/...", "/").
Parametri_Fornitura Leggi_Parametri_Fornitura(platform::Ambiente& ambiente, bool conBarra);

// The folder as the person wrote it, with its final separator.
QString Con_Barra_Finale(const QString& cartella);

// Whether `c` may separate the fields of the SIDI files: not a control character other than TAB,
// not a letter, a digit, a blank, "/", ",", "." or "-", which the dates, amounts and codes hold.
bool Separatore_Ammesso(QChar c);
inline const QString Testo_Separatore_Non_Ammesso = QStringLiteral("Il Separatore di Campo indicato non è ammesso");

// What the "&Ok" of the header dialog found wrong, with the box the focus goes back to (-1: the
// button), or nothing when the six values were written.
struct Rifiuto_Parametri {
  QString testo;
  int icona = 0;  // the message box's icon
  int box = -1;
};

// The "&Ok" of the header dialog on the six values (trimmed, the codes already in capitals):
// checks every box, the separator and the folder (created whole), then writes the six keys in one
// rewrite of the shared settings. A rewrite that fails writes none of them.
std::optional<Rifiuto_Parametri> Salva_Parametri_Fornitura(platform::Ambiente& ambiente,
                                                           const std::array<QString, 6>& valori);

}  // namespace exchange::inventory
