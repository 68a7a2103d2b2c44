/*
 * Fills the print state from three tables and the shared settings, in four steps that each trap
 * their own errors. A missing row in either of the first two tables ends the reading at once with
 * its flag, leaving the signer and the settings as they were. An exception instead is shown,
 * leaves the flag at 0 and lets the next step run.
 */
#include "attendance/prints/parametri_area.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/parametri_presenze.h"
#include "attendance/righe.h"
#include "platform/ambiente/ambiente.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

#include <climits>

namespace attendance::prints {

namespace {

const QString Nome_Sub = QStringLiteral("Leggi_Parametri_Area");

// A floating-point column is written without decimals or exponent, so 12.0 gives "12"; other types
// use their own text.
QString testoParametroArea(const QVariant& v) {
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 0);
  return v.toString();
}

// The numeric value that begins a text: its leading digits (a sign allowed), 0 when none.
int valoreIniziale(const QString& t) {
  const QString s = t.trimmed();
  int n = 0;
  if (n < s.size() && (s.at(n) == QLatin1Char('-') || s.at(n) == QLatin1Char('+'))) ++n;
  const int cifre = n;
  while (n < s.size() && s.at(n).isDigit()) ++n;
  // A sign alone, or a text that starts with no digit, has no number to read.
  if (n == cifre) return 0;
  bool ok = false;
  const long long v = s.left(n).toLongLong(&ok);
  // "3000000000" fits a long long but not an int, so it gives 0 rather than a wrapped value.
  return ok && v >= INT_MIN && v <= INT_MAX ? int(v) : 0;
}

}  // namespace

Esito_Parametri leggi_Parametri_Area(platform::Ambiente& ambiente, Stato_Stampa& s, const QString& id_firma) {
  Esito_Parametri esito;
  engine::Stato_QVORSTFP& m = s.m;
  try {
    const Riga_Memorizzata p = Leggi_Riga(
        ambiente, QStringLiteral("SELECT * FROM tb_peo_parm WHERE fs_parm_id = ?"), {Id_Parametri});
    if (!p.trovata) {
      esito.flag = 1;
      return esito;
    }
    if (!p.isNull(QStringLiteral("fs_parm_cod_rcgg")))
      m.Cod_Rip_Com = testoParametroArea(p.valore(QStringLiteral("fs_parm_cod_rcgg")));
    if (!p.isNull(QStringLiteral("fi_parm_h_rcgg")))
      m.Min_Rip_Com = valoreIniziale(testoParametroArea(p.valore(QStringLiteral("fi_parm_h_rcgg"))));
    // Without a stored start the period begins on 01/09 of the selected year, so Anno_Sel must be
    // set before this call: "2024" gives "01/09/2024".
    const QString inizio = p.isNull(QStringLiteral("fd_parm_ini_per"))
                               ? QStringLiteral("01/09/") + m.Anno_Sel.trimmed()
                               : shell::Data_Da_Valore(p.valore(QStringLiteral("fd_parm_ini_per")));
    m.Data_In_Lett = shell::RovesciaData(inizio);
    // Unlike the columns above, this one does not keep its earlier value: with no time to read it
    // becomes 0.
    m.Min_Comporto = Minuti_Della_Ora(p.valore(QStringLiteral("ft_parm_min_addp"))).value_or(0);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, Nome_Sub, e);
  }

  try {
    const Riga_Memorizzata b = Leggi_Riga(
        ambiente, QStringLiteral("SELECT * FROM tb_peo_parm_brondal WHERE fs_parm_id = ?"), {Id_Parametri});
    if (!b.trovata) {
      esito.flag = 2;
      return esito;
    }
    // Skips a Null column, so the state keeps what it held before the call.
    auto copia = [&](const char* colonna, QString& valore) {
      const QString nome = QString::fromLatin1(colonna);
      if (!b.isNull(nome)) valore = testoParametroArea(b.valore(nome));
    };
    copia("fs_parm_cod_cre", m.Cod_Saldo_Crediti);
    copia("fs_parm_cod_deb", m.Cod_Saldo_Debiti);
    copia("fs_parm_cod_detr", m.Cod_Crediti_Detr);
    while (m.Parametri_Form.size() < 11) m.Parametri_Form << QString();
    // These four places exist only because the list has just been filled up to 11 elements;
    // indexing a shorter one would go out of range.
    copia("fs_parm_nota_1", m.Parametri_Form[0]);
    copia("fs_parm_nota_2", m.Parametri_Form[1]);
    copia("fs_parm_nota_3", m.Parametri_Form[2]);
    copia("fs_parm_nota_4", m.Parametri_Form[3]);
    copia("fs_parm_cod_sc", m.Cod_Sede_Orari);
    // Null leaves the optional without a value, which the caller can tell from false.
    if (!b.isNull(QStringLiteral("fs_parm_att_lt")))
      esito.Lettore_Attivo =
          valoreIniziale(testoParametroArea(b.valore(QStringLiteral("fs_parm_att_lt")))) == 1;
    if (!b.isNull(QStringLiteral("fs_parm_lib_1")))
      m.Flg_Comp_su_Fless =
          valoreIniziale(testoParametroArea(b.valore(QStringLiteral("fs_parm_lib_1")))) == 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, Nome_Sub, e);
  }

  try {
    const Riga_Memorizzata f =
        Leggi_Riga(ambiente, QStringLiteral("SELECT * FROM tb_per_firme WHERE fs_firme_id = ?"), {id_firma});
    // A missing signer is no error and leaves both texts as they were; a row found replaces both,
    // with no test for Null.
    if (f.trovata) {
      s.Firma_Desc = testoParametroArea(f.valore(QStringLiteral("fs_firme_desc")));
      s.Firma_Nome = testoParametroArea(f.valore(QStringLiteral("fs_firme_nome")));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, Nome_Sub, e);
  }

  // The settings are read with or without a signer: without them the category and the two code
  // lists would stay empty.
  try {
    const QString ini = shell::File_Ini_Condiviso(ambiente);
    m.Permessi_Da_Ignorare =
        shell::Leggi_Ini(QStringLiteral("Permessi_Da_Ignorare"), QString(), Sezione_Parametri_Stampa, ini);
    QString totali = shell::Leggi_Ini(QStringLiteral("Totali_Assenze_da_Conteggiare"), QString(),
                                      Sezione_Parametri_Stampa, ini);
    // Pads to a multiple of five: 12 characters become (12 / 5 + 1) * 5 = 15, while 10 or an empty
    // text stay as they are.
    if (totali.size() % 5 != 0) totali = totali.leftJustified((totali.size() / 5 + 1) * 5, QLatin1Char(' '));
    m.Totali_Assenze_da_Conteggiare = totali;
    const int proposta = valoreIniziale(
        shell::Leggi_Ini(QStringLiteral("Proponi_Ata_Docenti"), QString(), Sezione_Parametri_Stampa, ini));
    // A missing setting reads as 0, and so does a value such as 3 or -1.
    s.Proponi_Ata_Docenti = proposta >= 0 && proposta <= 2 ? proposta : 0;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, Nome_Sub, e);
  }
  return esito;
}

}  // namespace attendance::prints
