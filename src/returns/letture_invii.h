#pragma once

// The lookups of the monthly returns: one row of a host table by its key, one text back, chosen by
// a selector. Their texts go into the returns as they are: upper case and trimmed, but for the pay
// structure and the yes/no flag. Inside a run (output::Memo_Letture::Corsa) the institute, the pay
// structure and the employee found are read once and kept until the run ends; a key not found is
// read again on every call. Outside a run every call runs its query.

#include <QString>

#include <initializer_list>
#include <utility>

namespace platform {
class Ambiente;
}

namespace returns {

// The institute `id` of tb_usr_user: 0 "cod.mec.-type name", 1 the type (the name when the type is
// blank), 2 tax code, 3 municipality id, 4 address, 5 telephone, 6 fax, 7 e-mail, 8 postal code,
// 9 school order. A missing row is told; the result is then empty.
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& id, QString& Descr, int Tp);

// The description of pay structure `id`, as stored; a missing row is told and `Descr` keeps what it
// held.
void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, const QString& id, QString& Descr);

// The employee `id` of tb_cnl_dip (selectors 0-13). A code not found is tried again with a "0" in
// front while it is shorter than 8 characters, and `id` keeps the form it was found under; not found
// at all, it is told (once per code in a run) and the result is "ERRORE" every time.
void Leggi_Id_Dipendente(platform::Ambiente& ambiente, QString& id, QString& Descr, int Tp);
// Several selectors of the employee from one lookup: each `Descr` as its own call would give it,
// with the same messages in the same order (the declarations of the returns read three each).
void Leggi_Id_Dipendente(platform::Ambiente& ambiente, QString& id,
                         std::initializer_list<std::pair<QString*, int>> campi);

// The employee's enrolment in a pension fund: 1 the fund's number, 3 the enrolment date, 6 the
// variable rate. Empty, without a word, when the employee is not enrolled.
void Leggi_Tb_Per_Isc_Fon(platform::Ambiente& ambiente, const QString& id, QString& Descr, int Tp);

// The pension fund `fondo`: 1 its INPDAP code, 6 the employee's fixed rate.
void Leggi_Tb_Per_Fondo(platform::Ambiente& ambiente, int fondo, QString& Descr, int Tp);

// The quota rate of fund `fondo` valid on `data` ("yyyymmdd"), both bounds included; the first
// matching row wins. Empty when none matches.
void Leggi_Tb_Per_Quo_Fdl(platform::Ambiente& ambiente, int fondo, QString& Descr, const QString& data);

// "0"/"N" give "No", "1"/"S" give "Si"; any other code leaves `Descr` as it is.
void Leggi_Si_No(const QString& codice, QString& Descr);

}  // namespace returns
