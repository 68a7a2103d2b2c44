#pragma once

#include <QString>

#include <exception>

namespace platform {

// Error numbers that callers test. The database numbers are those the host's data provider reports.
namespace codici {
inline constexpr long ArgomentoNonValido = 5;
inline constexpr long Overflow = 6;
inline constexpr long IndiceFuoriIntervallo = 9;
inline constexpr long DivisionePerZero = 11;
inline constexpr long TipoNonCorrispondente = 13;
inline constexpr long NomeFileErrato = 52;
inline constexpr long FileNonTrovato = 53;
inline constexpr long FileGiaAperto = 55;
inline constexpr long DiscoPieno = 61;
inline constexpr long PermessoNegato = 70;
inline constexpr long ErroreAccessoPercorso = 75;
inline constexpr long PercorsoNonTrovato = 76;
inline constexpr long UsoNonValidoNull = 94;
inline constexpr long FormatoFileNonValido = 321;
inline constexpr long ElementoMatriceControlliInesistente = 340;
inline constexpr long ValoreProprietaNonValido = 380;  // a value the property cannot take
inline constexpr long IndiceProprietaNonValido = 381;  // an item index outside the list
inline constexpr long ErroreStampante = 482;
inline constexpr long StampanteNonDisponibile = 484;
// ADO
inline constexpr long NessunRecordCorrente = 3021;     // BOF or EOF, or the row was deleted
inline constexpr long ElementoNonTrovato = 3265;       // no such field in the collection
inline constexpr long OperazioneNonConsentita = 3219;  // operation not allowed in this context
inline constexpr long OggettoNonAperto = 3704;         // the recordset is closed
inline constexpr long OggettoChiuso = 3709;            // connection closed or invalid
// OLE DB results, as the signed numbers the provider gives
inline constexpr long ErroreGenerico = -2147467259;     // 0x80004005 E_FAIL: also "already exists"
inline constexpr long ErroriNelComando = -2147217900;   // 0x80040E14 DB_E_ERRORSINCOMMAND
inline constexpr long ErroriPiuPassaggi = -2147217887;  // 0x80040E21 multiple-step operation errors
inline constexpr long RigaNonTrovata = -2147217864;     // 0x80040E38 row cannot be located for updating
inline constexpr long VincoloViolato = -2147217873;     // 0x80040E2F integrity violation (duplicate key)
}  // namespace codici

// The Italian description of a numbered error, as the user sees it.
QString descrizioneErrore(long numero);

// The one error type of the suite: a number that callers may test and an Italian description.
class Errore : public std::exception {
 public:
  explicit Errore(long numero);
  Errore(long numero, QString descrizione, QString origine = {});

  long numero() const { return numero_; }
  const QString& descrizione() const { return descrizione_; }
  // Where it came from (a procedure, a file, a SQL statement); empty when not known.
  const QString& origine() const { return origine_; }

  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  long numero_;
  QString descrizione_;
  QString origine_;
  QByteArray utf8_;
};

}  // namespace platform
