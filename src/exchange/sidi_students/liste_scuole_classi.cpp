/*
 * Builds the school and class entries shown in lists, takes them apart again, and reads the rows
 * behind them. The entry text is the only carrier of the codes, so the builders and the parsers
 * share one layout of fixed positions and separators and must change together. The database
 * readers catch their own exceptions and show them under a procedure name. The list readers then
 * return the entries gathered so far, while the single-value reader returns false.
 */
#include "exchange/sidi_students/liste_scuole_classi.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace exchange::sidi_students {

// The id is not padded, and the code is later cut out as four characters, so a shorter id would
// bring part of the separator with it.
QString Voce_Scuola(const QString& id, const QString& tipo, const QString& nome) {
  return id + QStringLiteral(" - ") + tipo + QStringLiteral(" - ") + nome;
}

QString Codice_Scuola_Da_Voce(const QString& voce) {
  return voce.left(4);
}

QString Voce_Classe(const QString& annoCorso, const QString& sezione, const QString& corso,
                    const QString& descrizioneCorso, const QString& classe) {
  return annoCorso + sezione + QStringLiteral(" + ") + corso + QStringLiteral(" - ") + descrizioneCorso +
         QStringLiteral(" & ") + classe;
}

// For "1A + TN01 - Normale & 0007" the "+" is at 3: class "1A", section "A", course "TN01" from
// position 5, class code "0007".
Parti_Classe Parti_Voce_Classe(const QString& voce) {
  Parti_Classe p;
  p.annoCorso = voce.left(1);
  const qsizetype piu = voce.indexOf(QLatin1Char('+'));
  if (piu >= 0) {
    p.classe = voce.left(piu).trimmed();
    // An entry without a section, "1 + TN01", has its "+" at 2 and yields an empty one. The guard
    // also keeps a negative length from mid, which reads -1 as "up to the end".
    p.sezione = piu > 2 ? voce.mid(1, piu - 2).trimmed() : QString();
    p.corso = voce.mid(piu + 2, 4);
  } else {
    p.classe = voce.trimmed();
  }
  const qsizetype e = voce.indexOf(QLatin1Char('&'));
  if (e >= 0) p.idClasse = voce.mid(e + 2).trimmed();
  return p;
}

Scuole_Istituto Leggi_Scuole_Istituto(platform::Ambiente& ambiente, const QString& scuolaSelezionata) {
  Scuole_Istituto s;
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    // The first match stays selected, because later rows find the index no longer negative. An
    // empty code selects nothing.
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      s.voci << Voce_Scuola(id, rs.text(QStringLiteral("fs_user_tipo")), rs.text(QStringLiteral("fs_user_nome")));
      // The school of the work area by its code, never by a position in the list.
      if (s.selezionata < 0 && !scuolaSelezionata.isEmpty() && id.left(4) == scuolaSelezionata.left(4))
        s.selezionata = int(s.voci.size()) - 1;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  return s;
}

namespace {

// Catches its own errors, so one unreadable course costs a message and an empty description but
// does not end the class loop of Leggi_Classi_Scuola.
QString descrizioneCorsoSidi(platform::Ambiente& ambiente, const QString& corso, bool mancanteMuto) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_cso_desc FROM tb_alu_cso WHERE fs_cso_id = ?"), {corso});
    // Silence covers only a missing row; a course whose description is null still raises the error
    // below.
    if (rs.eof() && mancanteMuto) return QString();
    if (rs.eof() || rs.isNull(QStringLiteral("fs_cso_desc")))
      throw platform::Errore(platform::codici::NessunRecordCorrente);
    return rs.text(QStringLiteral("fs_cso_desc"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Corso"), e);
  }
  return QString();
}

}  // namespace

QStringList Leggi_Classi_Scuola(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                                const QString& anno2, bool corsoMancanteMuto) {
  QStringList voci;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_classi WHERE fs_classi_as = ? AND fs_classi_sc_id = ? "
                       "ORDER BY fi_classi_a_cso, fs_classi_id"),
        {anno, scuola});
    for (; !rs.eof(); rs.moveNext()) {
      const QString corso = rs.text(QStringLiteral("fs_classi_cso_id"));
      voci << Voce_Classe(rs.text(QStringLiteral("fi_classi_a_cso")), rs.text(QStringLiteral("fs_classi_Sez")),
                          corso, descrizioneCorsoSidi(ambiente, corso, corsoMancanteMuto), rs.text(QStringLiteral("fs_classi_id")));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_classi_Scuola"), e);
  }
  // Also reached after a failed query, so this message can follow the error already shown.
  if (voci.isEmpty())
    ambiente.host().messageBox(QStringLiteral("Per l'anno scolastico ") + anno + QStringLiteral("/") + anno2 +
                                   QStringLiteral(" non esistono classi associate alla Scuola ") + scuola,
                               platform::mb::Critical);
  // Added after the check above, which would otherwise never find the list empty.
  voci << QString();
  return voci;
}

bool Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& scuola, int tipo, QString& testo) {
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id = ?"), {scuola});
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    const auto colonna = [&rs](const char* nome) {
      if (rs.isNull(QString::fromLatin1(nome))) throw platform::Errore(platform::codici::UsoNonValidoNull);
      return rs.text(QString::fromLatin1(nome));
    };
    switch (tipo) {
      case 1:
        // Here testo is input as well: "0012" comes back in the middle of the new text. The right
        // side is complete before the assignment, so a null column throws with testo untouched.
        testo = colonna("fs_user_tipo") + QStringLiteral(" - ") + colonna("fs_user_nome") + QStringLiteral(" - ") +
                testo + QStringLiteral(" - Cod.Mec.:") + colonna("fs_user_cod_mec");
        break;
      case 2: testo = colonna("fs_user_com_id"); break;
      case 3: testo = colonna("fs_user_ordine"); break;
      // One null half is accepted; only two null halves count as a missing code.
      case 4: {
        const bool senzaPrimo = rs.isNull(QStringLiteral("fs_user_cod_mec"));
        const bool senzaSecondo = rs.isNull(QStringLiteral("fs_user_cod_mecd"));
        if (senzaPrimo && senzaSecondo) throw platform::Errore(platform::codici::UsoNonValidoNull);
        testo = rs.text(QStringLiteral("fs_user_cod_mec")) + rs.text(QStringLiteral("fs_user_cod_mecd"));
        break;
      }
      // An unknown kind leaves testo alone and still returns true, since the school exists.
      default: break;
    }
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
  return false;
}

// The argument is compared whole, not cut to four characters, so a longer code finds nothing.
QString Cerca_Scuola_Su_Lista(const QStringList& voci, const QString& scuola) {
  for (const QString& voce : voci)
    if (voce.left(4) == scuola) return voce;
  return QString();
}

}  // namespace exchange::sidi_students
