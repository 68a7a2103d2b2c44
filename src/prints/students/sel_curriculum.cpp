/*
 * Turns schooling choices into a 78-character selection text for a student print. The constructor
 * sets up the fixed lists and the events, and onLoad fills the others through riempi, which gives
 * every query-backed list the same form: a blank item first, then one item per accepted row.
 * Schools are the exception in timing, read when the school type is left with a province and a
 * type chosen. conferma cuts the codes back out of the chosen items, so the way each reader
 * composes its items and the way conferma takes them apart must change together. The result goes
 * into Selezioni_Stampa[1].
 */
#include "prints/students/sel_curriculum.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "prints/students/sel_comuni.h"
#include "shell/tasti.h"

#include <optional>
#include <utility>

namespace prints::students {

using platform::db::Recordset;
using selezioni::Dopo_Errore;
using selezioni::Scrivi;
using selezioni::Ultimi;
using selezioni::Voce_Scelta;

namespace {

// The columns of a row joined into a list item; a Null counts as empty text.
QString unisci(const Recordset& rs, const char* descrizione, const QString& separatore, const char* codice) {
  return rs.text(QString::fromLatin1(descrizione)) + separatore + rs.text(QString::fromLatin1(codice));
}

// A value that makes a list item on its own: a Null cannot.
QString valore(const Recordset& rs, const char* colonna) {
  const QString nome = QString::fromLatin1(colonna);
  // This is the number that Leggi_Righe passes over in silence by default, so such a Null ends the
  // reading of the list without a message.
  if (rs.isNull(nome)) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return rs.text(nome);
}

// Gives exactly `larghezza` characters, since the last argument also cuts longer text: for width
// 3, "ab" becomes "ab " and "abcd" becomes "abc".
QString riempito(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

// The time fraction of the selection: the first three characters of the box's text, "000" for
// none. The window's items read "code - description": a code shorter than three characters is
// followed by blanks, not by the start of the separator, so that the filter finds it again.
QString codiceFrazione(const QString& testo) {
  if (testo.isEmpty()) return QStringLiteral("000");
  const qsizetype separatore = testo.indexOf(QStringLiteral(" - "));
  // For "5 - Mattino" the separator is at 1, so the result is "5  " where a plain cut would give
  // "5 -". A code of three or more characters needs no filling.
  if (separatore > 0 && separatore < 3) return riempito(testo.left(separatore), 3);
  return testo.left(3);
}

}  // namespace

// The time fractions come from the caller and are kept until onLoad lists them; the other variable
// lists come from the database.
Sel_Curr::Sel_Curr(platform::Ambiente& ambiente, output::Array_Stampa& arrays, QStringList frazioniTemporali)
    : Form(ambiente.host(), QStringLiteral("Sel_Curr"), QStringLiteral("Selezione da Curricolo")),
      ambiente_(ambiente),
      arrays_(arrays),
      frazioniTemporali_(std::move(frazioniTemporali)) {
  for (platform::ComboBox* lista :
       {&N_Volta_Sel, &Prov_Pr_Sel, &Prov_Tp_Sel, &Prov_Sc_Sel, &FornitoDi_Sel, &Piano_Studi_Sel, &Esito_Sel,
        &Segno_Voto_Sel, &Voto_Sel, &Orario, &Lista_Fraz_Temp, &Trasporto, &Attivita_OF}) {
    lista->setEditable(true);
    lista->setHighlightsFocus(false);
  }
  for (const char* voce : {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
    N_Volta_Sel.addItem(QString::fromLatin1(voce));
  for (const char* voce : {"", "=", "<", ">", "<>", "<=", ">="})
    Segno_Voto_Sel.addItem(QString::fromLatin1(voce));
  // No schools are read at load, so this blank item is what onLoad chooses as item 0.
  Prov_Sc_Sel.addItem(QString());
  Gruppo.setMaxLength(3);
  Gruppo.setHighlightsFocus(false);
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);

  // Schools are read when the type is left, not when it changes, so moving through the types does
  // not start a query for each.
  Prov_Tp_Sel.onLostFocus = [this] { lasciaTipo(); };
  // The sign list is editable, so both a click and a change of text must update the mark list.
  Segno_Voto_Sel.onClick = [this] { aggiornaVoto(); };
  Segno_Voto_Sel.onChange = [this] { aggiornaVoto(); };
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  CmdOk.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { annulla(); };
}

// Fills in the parts of a check box that depend on its index, which must be 0 to 5, the range of
// both tables.
void Sel_Curr::descriviAltriF(platform::ControlSpec& spec) {
  static const char* const didascalie[] = {"Assicurati", "Gruppo Sportivo",  "Servizio Mensa",
                                           "Dopo Mensa", "Serv.Pre  Scuola", "Serv.Post Scuola"};
  static const char* const suggerimenti[] = {
      "Limita la stampa ai soli alunni Assicurati",
      "Limita la stampa ai soli alunni iscritti al gruppo sportivo",
      "Limita la stampa ai soli alunni che fruisco del servizio mensa",
      "Limita la stampa ai soli alunni che fruiscono del servizio dopo mensa",
      "Limita la stampa ai soli alunni che fruiscono dei servizi pre Scuola",
      "Limita la stampa ai soli alunni che fruiscono dei servizi post Scuola"};
  spec.caption = QString::fromLatin1(didascalie[spec.index]);
  spec.hint = QString::fromLatin1(suggerimenti[spec.index]);
  spec.statusHint = QString();
  // Three boxes to a row: index 4 goes to row 1, column 1.
  spec.grid = {.row = spec.index / 3, .column = spec.index % 3};
}

// Builds the description of one check box of Altri_F. It takes the address of Frame2, so that
// frame must exist before this is called.
platform::ControlSpec Sel_Curr::altroF(int indice) const {
  platform::ControlSpec spec{.name = QStringLiteral("Altri_F"), .index = indice, .frame = &Frame2};
  descriviAltriF(spec);
  return spec;
}

void Sel_Curr::onLoad() {
  // The hourglass while the lists are read; the pointer is back once the dialog has loaded.
  const platform::WorkScope clessidra(host(), QString());
  // Each group of steps gets its own guard, so a failure in one is reported and the next still
  // runs. Within a group, the exception skips what follows it.
  const auto passo = [this](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const std::exception& e) {
      selezioni::Mostra_Errore_Caricamento(ambiente_, name(), e);
    }
  };
  // Errors in queries and rows are already handled by Leggi_Righe, so one unreadable table does
  // not keep the readers after it from running.
  passo([this] {
    Leggi_Province();
    Leggi_Tipi_Scuole();
    Leggi_Fornito_Di();
    Leggi_Piani_Studio();
    Leggi_Esiti();
    Leggi_Voti();
    Leggi_Mezzi_Trasporto();
    Leggi_Attivita_Opzionali();
    Leggi_Orario();
  });
  passo([this] {
    Lista_Fraz_Temp.clear();
    Lista_Fraz_Temp.addItem(QString());
    for (const QString& voce : frazioniTemporali_) Lista_Fraz_Temp.addItem(voce);
  });
  // Comes after the reading, because item 0 does not exist in the province and type lists before
  // it.
  passo([this] {
    for (platform::ComboBox* lista :
         {&N_Volta_Sel, &Segno_Voto_Sel, &Prov_Pr_Sel, &Prov_Sc_Sel, &Prov_Tp_Sel})
      lista->setListIndex(0);
  });
  // Matches the blank sign chosen just before; aggiornaVoto enables the marks once a sign is
  // chosen.
  passo([this] { Voto_Sel.setEnabled(false); });
}

namespace {

// A list filled from a query: once it is open the list is emptied and gets the empty item, then
// one item per row that gives one (rows left out give none), and at the end the first item is
// chosen. A reader stops at its first error, leaving the list with what it had read.
void riempi(platform::Ambiente& ambiente, platform::ComboBox& lista, const QString& nomeSub,
            const QString& sql,
            const std::function<std::optional<QString>(const Recordset&, const platform::ComboBox&)>& voce,
            const QVariantList& parametri = {}, long silenzioso = platform::codici::UsoNonValidoNull) {
  const bool letta = selezioni::Leggi_Righe(
      ambiente, nomeSub, sql, parametri,
      [&] {
        // Emptied only now, with the query open: if the query fails, the list keeps its previous
        // items.
        lista.clear();
        lista.addItem(QString());
      },
      [&](const Recordset& rs) {
        // The test is for a missing value, not for empty text. The list is passed along so that a
        // reader can compare a row with the items already added.
        if (const std::optional<QString> testo = voce(rs, lista)) lista.addItem(*testo);
      },
      Dopo_Errore::Si_Ferma, silenzioso);
  // After an error no item is chosen here, not even the blank one.
  if (letta) lista.setListIndex(0);
}

}  // namespace

// Provinces without a description are left out. The item is the bare code, which conferma stores
// as its first two characters.
void Sel_Curr::Leggi_Province() {
  riempi(ambiente_, Prov_Pr_Sel, QStringLiteral("Leggi_Province"),
         QStringLiteral("SELECT * FROM tb_usr_prov ORDER BY fs_prov_id"),
         [](const Recordset& rs, auto&) -> std::optional<QString> {
           if (rs.isNull(QStringLiteral("fs_prov_desc")) ||
               rs.text(QStringLiteral("fs_prov_desc")).trimmed().isEmpty())
             return std::nullopt;
           return valore(rs, "fs_prov_id");
         });
}

void Sel_Curr::Leggi_Tipi_Scuole() {
  // A school order is listed once, however many kinds of school it has in a row.
  riempi(ambiente_, Prov_Tp_Sel, QStringLiteral("Leggi_Tipi_Scuole"),
         QStringLiteral("SELECT * FROM tb_usr_ots ORDER BY fs_ots_id"),
         [](const Recordset& rs, const platform::ComboBox& lista) -> std::optional<QString> {
           if (rs.isNull(QStringLiteral("fs_flag")) || rs.isNull(QStringLiteral("fs_ots_os")))
             return std::nullopt;
           // A repeat is recognised by comparing with the last item alone, which works as long as
           // the sort by id keeps equal orders together: AA, AA, BB gives AA, BB. An empty order
           // met first equals the blank item and is left out too.
           const QString ordine = rs.text(QStringLiteral("fs_ots_os"));
           if (rs.text(QStringLiteral("fs_flag")) != QLatin1String("0") ||
               ordine == lista.list(lista.listCount() - 1))
             return std::nullopt;
           return ordine;
         });
}

// The code closes the item because conferma takes its last four characters; the same holds for the
// study plans.
void Sel_Curr::Leggi_Fornito_Di() {
  riempi(ambiente_, FornitoDi_Sel, QStringLiteral("Leggi_Fornito_di"),
         QStringLiteral("SELECT * FROM tb_alu_fdi ORDER BY fs_fdi_desc"),
         [](const Recordset& rs, auto&) -> std::optional<QString> {
           return unisci(rs, "fs_fdi_desc", QStringLiteral(" - "), "fs_fdi_id");
         });
}

void Sel_Curr::Leggi_Piani_Studio() {
  riempi(ambiente_, Piano_Studi_Sel, QStringLiteral("Leggi_Piani_Studio"),
         QStringLiteral("SELECT * FROM tb_alu_pstd ORDER BY fs_pstd_desc"),
         [](const Recordset& rs, auto&) -> std::optional<QString> {
           return unisci(rs, "fs_pstd_desc", QStringLiteral(" - "), "fs_pstd_id");
         });
}

// The code closes the item here as well, but conferma takes three characters of it, not four.
void Sel_Curr::Leggi_Esiti() {
  riempi(ambiente_, Esito_Sel, QStringLiteral("Leggi_Esiti_Scolastici"),
         QStringLiteral("SELECT * FROM tb_alu_esiti ORDER BY fs_esiti_desc"),
         [](const Recordset& rs, auto&) -> std::optional<QString> {
           return unisci(rs, "fs_esiti_desc", QStringLiteral(" - "), "fs_esiti_id");
         });
}

// The mark is the whole item, with no description, so a Null id cannot make one and ends the
// reading.
void Sel_Curr::Leggi_Voti() {
  riempi(ambiente_, Voto_Sel, QStringLiteral("Leggi_Voti"),
         QStringLiteral("SELECT * FROM tb_alu_vt ORDER BY fs_vt_id"),
         [](const Recordset& rs, auto&) -> std::optional<QString> { return valore(rs, "fs_vt_id"); });
}

void Sel_Curr::Leggi_Mezzi_Trasporto() {
  riempi(ambiente_, Trasporto, QStringLiteral("Leggi_Mezzi_Trasporto"),
         QStringLiteral("SELECT * FROM tb_alu_mtra ORDER BY fs_mtra_id"),
         [](const Recordset& rs, auto&) -> std::optional<QString> {
           // The bare "-" has no blanks around it because conferma keeps everything after the
           // first one, and a blank would become part of the code.
           return unisci(rs, "fs_mtra_desc", QStringLiteral("-"), "fs_mtra_id");
         });
}

void Sel_Curr::Leggi_Attivita_Opzionali() {
  riempi(ambiente_, Attivita_OF, QStringLiteral("Leggi_Attivita_Opzionali"),
         QStringLiteral("SELECT * FROM tb_alu_mat ORDER BY fs_mat_desc"),
         [](const Recordset& rs, auto&) -> std::optional<QString> {
           // Only subjects whose description ends in exactly "(Opz)" are offered; the comparison
           // is case-sensitive.
           if (!rs.text(QStringLiteral("fs_mat_desc")).endsWith(QLatin1String("(Opz)"))) return std::nullopt;
           return unisci(rs, "fs_mat_desc", QStringLiteral("-"), "fs_mat_id");
         });
}

void Sel_Curr::Leggi_Orario() {
  riempi(ambiente_, Orario, QStringLiteral("Leggi_Orario"),
         QStringLiteral("SELECT * FROM tb_alu_ose ORDER BY fs_ose_os"),
         [](const Recordset& rs, auto&) -> std::optional<QString> {
           if (rs.text(QStringLiteral("fs_ose_as_f")) != QLatin1String("9999")) return std::nullopt;
           // The description is brought to 30 characters and a star marks where the codes begin.
           // conferma looks for that star, skips it and the two characters after it, and stores
           // the five that follow.
           return riempito(rs.text(QStringLiteral("fs_ose_desc")), 30) + QLatin1Char('*') +
                  rs.text(QStringLiteral("fs_ose_os")) + rs.text(QStringLiteral("fs_ose_id")) +
                  rs.text(QStringLiteral("fi_ose_fascia_i")).trimmed();
         });
}

// Lists the schools whose id begins with the province and type codes. With "AB" and "CD" the query
// asks for "ABCD%", and each row must then have ABCD, in upper or lower case, as its first four
// characters.
void Sel_Curr::Leggi_Scuole(const QString& provincia, const QString& ordine) {
  // A prefix match that every engine of the host understands; a "%" or "_" in the codes is no
  // wildcard, as the rows are checked again here.
  const QString prefisso = provincia + ordine;
  riempi(
      ambiente_, Prov_Sc_Sel, QStringLiteral("Leggi_scuole"),
      QStringLiteral("SELECT * FROM tb_usr_scuole WHERE fs_scuole_id LIKE ?"),
      [&prefisso](const Recordset& rs, auto&) -> std::optional<QString> {
        if (rs.text(QStringLiteral("fs_scuole_id")).left(4).compare(prefisso, Qt::CaseInsensitive) != 0)
          return std::nullopt;
        // The id comes first here, unlike in the other described lists, since conferma takes the
        // first ten characters.
        return unisci(rs, "fs_scuole_id", QStringLiteral(" - "), "fs_scuole_desc");
      },
      {prefisso + QLatin1Char('%')}, platform::codici::NessunRecordCorrente);
}

void Sel_Curr::lasciaTipo() {
  const QString provincia = Voce_Scelta(Prov_Pr_Sel);
  const QString ordine = Voce_Scelta(Prov_Tp_Sel);
  // With either choice blank, the school list stays as it is.
  if (provincia.trimmed().isEmpty() || ordine.trimmed().isEmpty()) return;
  Leggi_Scuole(provincia.left(2).trimmed(), ordine.left(2).trimmed());
}

void Sel_Curr::aggiornaVoto() {
  // A mark is chosen only with a sign; the mark chosen before stays chosen. The focus stays where
  // the person put it.
  Voto_Sel.setEnabled(!Voce_Scelta(Segno_Voto_Sel).trimmed().isEmpty());
}

void Sel_Curr::conferma() {
  // Starts as all zeros, so a choice that writes nothing reads as zeros. Positions count from 1,
  // and the fields follow one another without gaps up to 78.
  QString selezione(78, QLatin1Char('0'));
  Scrivi(selezione, 1, Voce_Scelta(N_Volta_Sel), 1);
  Scrivi(selezione, 2, Esterni_Sel.isTicked() ? QStringLiteral("1") : QStringLiteral("0"), 1);
  Scrivi(selezione, 3, Voce_Scelta(Prov_Pr_Sel).left(2), 2);
  Scrivi(selezione, 5, Voce_Scelta(Prov_Tp_Sel).left(2), 2);
  Scrivi(selezione, 7, Voce_Scelta(Prov_Sc_Sel).left(10), 10);
  Scrivi(selezione, 17, Ultimi(Voce_Scelta(FornitoDi_Sel), 4), 4);
  Scrivi(selezione, 21, Ultimi(Voce_Scelta(Piano_Studi_Sel), 4), 4);
  Scrivi(selezione, 25, Ultimi(Voce_Scelta(Esito_Sel), 3), 3);
  // Sign and mark are filled with blanks on the right, so "<" and "7" together give "<", a blank,
  // "7" and three blanks.
  Scrivi(selezione, 28, riempito(Voce_Scelta(Segno_Voto_Sel), 2), 2);
  Scrivi(selezione, 30, riempito(Ultimi(Voce_Scelta(Voto_Sel), 4), 4), 4);
  // Neither sign nor mark: the six places read as unset.
  if (selezione.mid(27, 6) == QString(6, QLatin1Char(' ')))
    Scrivi(selezione, 28, QString(6, QLatin1Char('0')), 6);
  for (int i = 0; i <= 5; ++i)
    Scrivi(selezione, 34 + i, Altri_F(i).isTicked() ? QStringLiteral("1") : QStringLiteral("0"), 1);
  Scrivi(selezione, 40, QStringLiteral("0000"), 4);
  // An empty group gives three blanks, not zeros, because of the padding.
  Scrivi(selezione, 44, riempito(Gruppo.text(), 3), 3);
  // Aligned to the right: "12" becomes two blanks and "12", and no choice gives four blanks.
  Scrivi(selezione, 47, Ultimi(QStringLiteral("    ") + selezioni::Dopo_Trattino(Voce_Scelta(Trasporto)), 4),
         4);
  // Aligned to the left in ten places, unlike the transport code before it.
  Scrivi(selezione, 51, riempito(selezioni::Dopo_Trattino(Voce_Scelta(Attivita_OF)), 10), 10);
  const QString orario = Voce_Scelta(Orario);
  const qsizetype stella = orario.indexOf(QLatin1Char('*'));
  // Without a star, as with the blank item, the field becomes five blanks.
  Scrivi(selezione, 61, riempito(stella < 0 ? QString() : orario.mid(stella + 3), 5), 5);
  Scrivi(selezione, 66, Data_Stampa.isEmpty() ? QStringLiteral("0000000000") : Data_Stampa.text(), 10);
  // Takes the text of the box, not the chosen item, so a typed time fraction counts too, unlike
  // typed text in the other lists.
  Scrivi(selezione, 76, codiceFrazione(Lista_Fraz_Temp.text()), 3);
  arrays_.Selezioni_Stampa[1] = selezione;
  unload();
}

// Only resets the controls: the window stays open and Selezioni_Stampa[1] keeps its value. The
// schools already read stay listed, with the blank item chosen.
void Sel_Curr::annulla() {
  // The timetable, the date and the time fraction keep what they hold.
  for (platform::ComboBox* lista :
       {&N_Volta_Sel, &Prov_Pr_Sel, &Prov_Tp_Sel, &Prov_Sc_Sel, &FornitoDi_Sel, &Piano_Studi_Sel, &Esito_Sel,
        &Segno_Voto_Sel, &Voto_Sel, &Trasporto, &Attivita_OF})
    lista->setListIndex(0);
  Esterni_Sel.setValue(0);
  for (const int i : Altri_F.indexes()) Altri_F(i).setValue(0);
  Gruppo.setText(QString());
}

}  // namespace prints::students
