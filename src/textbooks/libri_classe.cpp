/*
 * Builds the table of a class's adopted books as fixed-width text rows, with a heading made from
 * the same column widths. Leggi_Tabella_Libri first reads and filters the adoptions into a list,
 * then goes over that list and looks up title, subject, author and publisher book by book on the
 * same connection. Each cell is read and formatted on its own, so a failure costs one cell and not
 * the row. Errors are shown to the user along the way and the table is returned with what could be
 * read.
 */
#include "textbooks/libri_classe.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <optional>

namespace textbooks {

namespace {

// Counts the books kept after the filter, not the rows read.
constexpr int kMassimoLibri = 20;

struct Colonna_Libro {
  const char* titolo;
  int larghezza;
};
// The position in this array is also the `case` number in Leggi_Tabella_Libri, so a column moved
// or added here needs the same change in that switch.
const Colonna_Libro kColonneLibri[] = {{"Nr", 2},      {"Titolo del libro", 50}, {"Materia", 22},
                                       {"Autori", 20}, {"Casa Editrice", 20},    {"Prezzo", 10}};

struct Adozione_Letta {
  QString pubId;
  QString matId;
  // 0 also stands for a missing price; both print as "Minister.".
  double prezzo = 0;
};

// Any exception that is not a platform::Errore gets the number Errore_Interno, so the caller can
// compare and show a number in both cases.
long numeroErroreLibri(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->numero() : shell::Errore_Interno;
}

QString descrizioneErroreLibri(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
}

// The first value of a keyed read; nothing when no row has the key.
std::optional<QVariant> primoValore(platform::db::Connessione& c, const QString& sql,
                                    const QVariantList& valori) {
  platform::db::Recordset rs = c.query(sql, valori);
  // No row gives nullopt, while a row whose column is NULL gives a null QVariant: the callers
  // treat the two differently.
  if (rs.eof()) return std::nullopt;
  return rs.value(0);
}

QString testoDi(const QVariant& v) {
  if (v.isNull()) return QString();
  // Format 'f' with the shortest precision writes a numeric id without exponent or needless
  // decimals: 1234567.0 becomes "1234567", which toLongLong can read back.
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', -1);
  return v.toString();
}

QString titoloLibro(platform::Ambiente& a, const QString& scuola, const QString& id) {
  const auto v =
      primoValore(a.connessione(),
                  QStringLiteral("SELECT fs_pub_tit FROM tb_bib_pub WHERE fs_pub_sc = ? AND fn_pub_id = ?"),
                  {scuola, id.toLongLong()});
  // A book missing from the catalogue is an error, while a NULL title is just an empty text.
  if (!v) throw platform::Errore(platform::codici::NessunRecordCorrente);
  return testoDi(*v);
}

QString editoreLibro(platform::Ambiente& a, const QString& scuola, const QString& id) {
  platform::db::Connessione& c = a.connessione();
  const auto v = primoValore(
      c, QStringLiteral("SELECT fi_pub_edit_id FROM tb_bib_pub WHERE fs_pub_sc = ? AND fn_pub_id = ?"),
      {scuola, id.toLongLong()});
  if (!v) throw platform::Errore(platform::codici::NessunRecordCorrente);
  // A book without a publisher id leaves the cell empty with no message; an id that is set but has
  // no row in tb_bib_edit is an error.
  if (v->isNull() || testoDi(*v).trimmed().isEmpty()) return QString();
  const auto nome = primoValore(
      c, QStringLiteral("SELECT fs_edit_denom FROM tb_bib_edit WHERE fi_edit_id = ?"), {v->toLongLong()});
  if (!nome) throw platform::Errore(platform::codici::NessunRecordCorrente);
  return testoDi(*nome);
}

// Takes the author on row 1 of the book's detail rows. No such row, or a NULL author, gives an
// empty text and no error.
QString autoreLibro(platform::Ambiente& a, const QString& scuola, const QString& id) {
  const auto v =
      primoValore(a.connessione(),
                  QStringLiteral("SELECT fn_pubdt0_aut_id FROM tb_bib_pubdt0 WHERE fs_pubdt0_sc = ? AND "
                                 "fn_pubdt0_id = ? AND fi_pubdt0_riga = 1"),
                  {scuola, id.toLongLong()});
  if (!v || v->isNull()) return QString();
  return Nome_Autore(a.connessione(), testoDi(*v));
}

// A lookup with a trap of its own: its error is reported under its name and the field stays empty.
template <class F>
QString letturaSegnalata(platform::Ambiente& a, const QString& nomeSub, F lettura) {
  try {
    return lettura();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(a, nomeSub, e);
    return QString();
  }
}

}  // namespace

// A surname alone keeps its trailing blank: "ROSSI" without a first name gives "ROSSI ", and a
// first name alone has no blank before it.
QString Nome_Autore(platform::db::Connessione& connessione, const QString& id) {
  platform::db::Recordset rs =
      connessione.query(QStringLiteral("SELECT fs_aut_cogn, fs_aut_nome FROM tb_bib_aut WHERE fn_aut_id = ?"),
                        {id.toLongLong()});
  if (rs.eof()) return QString();
  QString nome;
  if (!rs.isNull(QStringLiteral("fs_aut_cogn")))
    nome = rs.text(QStringLiteral("fs_aut_cogn")) + QStringLiteral(" ");
  if (!rs.isNull(QStringLiteral("fs_aut_nome"))) nome += rs.text(QStringLiteral("fs_aut_nome"));
  return nome;
}

// Replaces the three lines rather than adding to them. With a one-character separator each line is
// 124 characters of columns plus 7 separators, 131 in all.
void Prepara_Intestazione_Libri(Tabella_Libri& t, const QString& br) {
  t.Regola = br;
  t.Titoli = br;
  t.Vuota = br;
  for (const Colonna_Libro& col : kColonneLibri) {
    const int w = col.larghezza;
    t.Regola += QString(w, QLatin1Char('-')) + br;
    // Padding by a full width and then cutting gives exactly `w` characters for a title of any
    // length: "Prezzo" gets 10 blanks and is cut to 10 characters.
    t.Titoli += (QString::fromLatin1(col.titolo) + QString(w, QLatin1Char(' '))).left(w) + br;
    t.Vuota += QString(w, QLatin1Char(' ')) + br;
  }
}

Tabella_Libri Leggi_Tabella_Libri(platform::Ambiente& a, const Scelta_Libri& s) {
  platform::db::Connessione& c = a.connessione();
  Tabella_Libri t;
  Prepara_Intestazione_Libri(t, s.Br);

  // The adoptions are gathered before any lookup, so the number of each book comes from its place
  // among those kept and has no gaps.
  QList<Adozione_Letta> adozioni;
  try {
    platform::db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT fn_lts_pub_id, fs_lts_mat_id, fn_lts_imp, fs_lts_f_opt, fs_lts_f_uso, fs_lts_f_poss "
            "FROM tb_lts_lts WHERE fs_lts_sc = ? AND fs_lts_anno = ? AND fs_lts_classe_id = ? "
            "ORDER BY fs_lts_mat_id, fn_lts_pub_id"),
        {s.Scuola, s.Anno, s.Classe_Id});
    for (; !rs.eof(); rs.moveNext()) {
      const auto segnato = [&rs](const char* colonna) {
        return rs.text(QString::fromLatin1(colonna)) == QLatin1String("S");
      };
      // One mark that is switched off is enough to drop a book: an optional book also marked in
      // use is left out when Opzionali is false, even with In_Uso true. A book with none of the
      // three marks is kept.
      if ((segnato("fs_lts_f_opt") && !s.Opzionali) || (segnato("fs_lts_f_uso") && !s.In_Uso) ||
          (segnato("fs_lts_f_poss") && !s.In_Possesso))
        continue;
      // The loop goes on past the limit, so 23 books that pass the filter give 20 rows and three
      // messages.
      if (adozioni.size() == kMassimoLibri) {
        shell::Mostra_Errore_Sub(a, QStringLiteral("Leggi_Libri_Classe"),
                                 platform::Errore(platform::codici::IndiceFuoriIntervallo));
        continue;
      }
      Adozione_Letta l;
      l.pubId = testoDi(rs.value(QStringLiteral("fn_lts_pub_id"))).trimmed();
      l.matId = rs.text(QStringLiteral("fs_lts_mat_id")).trimmed();
      const QVariant prezzo = rs.value(QStringLiteral("fn_lts_imp"));
      l.prezzo = prezzo.isNull() ? 0 : prezzo.toDouble();
      adozioni << l;
    }
  } catch (const std::exception& e) {
    // The books gathered before a failure stay in the list and still get their rows.
    shell::Mostra_Errore_Sub(a, QStringLiteral("Leggi_Libri_Classe"), e);
  }

  for (int nr = 1; nr <= int(adozioni.size()); ++nr) {
    const Adozione_Letta& l = adozioni[nr - 1];
    Tabella_Libri::Libro libro;
    QString riga = s.Br;
    for (int codice = 0; codice < int(std::size(kColonneLibri)); ++codice) {
      const int w = kColonneLibri[codice].larghezza;
      QString valore;
      int tipo = output::Tipi_FormattaStringa::Testo_Sinistra;
      // The trap is inside the column loop, so after an error the row goes on with its next
      // column.
      try {
        switch (codice) {
          case 0:
            valore = QString::number(nr);
            tipo = output::Tipi_FormattaStringa::Testo_Destra;
            break;
          case 1:
            // Title and publisher have their own trap, which reports the error and hands back an
            // empty text that is then formatted as usual. Subject and author have none: their
            // errors reach the catch at the end of the cell.
            valore = letturaSegnalata(a, QStringLiteral("Leggi_Id_Libro"),
                                      [&] { return titoloLibro(a, s.Scuola, l.pubId); });
            break;
          case 2: {
            platform::db::Recordset rs = c.query(
                QStringLiteral("SELECT fs_mat_desc, fs_mat_flg_tm FROM tb_alu_mat WHERE fs_mat_id = ?"),
                {l.matId});
            if (!rs.eof()) {
              valore = rs.text(QStringLiteral("fs_mat_desc"));
              // The flag "1" marks the subject, and its id is kept on the book beside the printed
              // row. An unknown subject leaves the cell empty without an error.
              if (rs.text(QStringLiteral("fs_mat_flg_tm")) == QLatin1String("1"))
                libro.Materia_Religione = l.matId;
            }
            break;
          }
          case 3: valore = autoreLibro(a, s.Scuola, l.pubId); break;
          case 4:
            valore = letturaSegnalata(a, QStringLiteral("Leggi_Id_Editore"),
                                      [&] { return editoreLibro(a, s.Scuola, l.pubId); });
            break;
          case 5:
            if (l.prezzo == 0 || !s.Prezzi) {
              valore = QStringLiteral("Minister.");
            } else {
              // The shortest form drops needless zeros, so 12.50 is passed on as "12.5".
              valore = QString::number(l.prezzo, 'f', -1);
              tipo = output::Tipi_FormattaStringa::Numero;
            }
            break;
          default: break;
        }
        int decimali = 0;
        riga += output::Formatta_Cella_Stampa(valore, tipo, w, decimali);
      } catch (const std::exception& e) {
        // An invalid use of NULL passes without a message; any other error is shown with the
        // column's number, counted from 0.
        if (numeroErroreLibri(e) != platform::codici::UsoNonValidoNull)
          a.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                  QStringLiteral(" della Sub ") + QStringLiteral("Prepara_Righe_Libri") +
                                  QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                  shell::ACapo + shell::Str(numeroErroreLibri(e)) + QStringLiteral("-") +
                                  descrizioneErroreLibri(e),
                              platform::mb::Critical);
        // The failed cell has added nothing to the row, so blanks of the full width keep the
        // columns after it in line with the heading.
        riga += QString(w, QLatin1Char(' '));
      }
      riga += s.Br;
    }
    libro.Riga = riga;
    t.Libri << libro;
  }
  return t;
}

}  // namespace textbooks
