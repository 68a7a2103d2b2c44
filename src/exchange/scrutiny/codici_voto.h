#pragma once

// The vote vocabulary of the scrutiny exchange: VOVED keeps a vote as an id of tb_alu_vt, the
// exchange files carry two-character codes, and the SIDI file the vote in words.

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace exchange::scrutiny {

// Which file a code comes from: the offline-scrutiny file (".scr") or the electronic register's.
enum class Colonna_Codici { Scrutinio, Registro };

// The vote id of a code of that file (trimmed, compared exactly): "" for the codes of no vote,
// nothing when the code is not listed.
std::optional<QString> Id_Da_Codice(Colonna_Codici colonna, const QString& codice);

// The code the class export writes for a row of tb_alu_vt: its word upper-cased and compared whole;
// a numeric word gives the number (with "*" when the outcome flag is 0), a judgement its two
// letters, any other word "00".
QString Codice_Da_Parola(const QString& parola, const QVariant& valoreNumerico, const QVariant& esito);

// The vote in words of the SIDI file for the id in the fourth slot: "0" to "10" in words, any
// other value (empty included) "ESONERO".
QString Voto_In_Lettere(const QString& idVoto);

// Looks the id up in tb_alu_vt: 0 found, 1 not. With Modo 1 `Codice_Voto` is the row's code
// (Codice_Da_Parola), otherwise, and without a row, "00". Read through the run's lookup memory.
// Throws the error of a query that cannot be run.
int Legge_Id_Voto_Su_Tb_Alu_Vt(platform::Ambiente& ambiente, int Modo, const QString& Id_Voto,
                               QString& Codice_Voto);

// "Attenzione!! il  voto <" + code + "> indicata su file non esiste su Voved.Controllare."
QString Testo_Codice_Non_Previsto(const QString& codice);
// "Attenzione!! il voto <" + id + "> sullo studente <" + student + "> non esiste su Voved. Controllare"
QString Testo_Voto_Inesistente(const QString& idVoto, const QString& studente);

// The four vote ids of a vote string (codes of two characters, slot i in characters 2i-1 and 2i).
// Each warning text goes to `avviso`, in order (the caller shows, logs or counts it): an unlisted
// code, then an id that tb_alu_vt does not hold. A slot whose code is unlisted and is not an id of
// tb_alu_vt either comes back empty, so the stored vote stays; an unlisted code that is an id
// ("ML" in a register file) is kept.
std::array<QString, 4> Converte_Voti(platform::Ambiente& ambiente, Colonna_Codici colonna, const QString& Studente,
                                     const QString& Voti_File, const std::function<void(const QString&)>& avviso);

}  // namespace exchange::scrutiny
